// Whether an X display can be reached, asked before Qt, which aborts when it cannot.
#pragma once

#include <optional>
#include <string>

// Connects to the X display `name`. Nothing if that works; otherwise why not, saying what named
// the display (`namedBy`: "DISPLAY", "-display"), in a few words for the user. A connection made
// stays open until LeaveXDisplay: an X server resets itself when its last client leaves, and
// refuses connections while it does, so the one that proved the display must outlast the
// connection Qt then makes.
std::optional<std::string> XDisplayFault(const std::string& name, const std::string& namedBy);

// Closes the connection XDisplayFault made, if any.
void LeaveXDisplay();
