// Whether an X display can be reached, asked before Qt, which aborts when it cannot.
#pragma once

#include <optional>
#include <string>

// Connects to the X display `name` and leaves it again. Nothing if that works; otherwise why not,
// saying what named the display (`namedBy`: "DISPLAY", "-display"), in a few words for the user.
std::optional<std::string> XDisplayFault(const std::string& name, const std::string& namedBy);
