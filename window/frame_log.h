// For the tests that compare a recording with its replay: a line for every frame drawn, with
// the number of recorded items played when it was drawn and a hash of its picture.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class TForm1;

// Logs every frame of `form` into the file at `path`, each with the count `items` gives then.
// Returns what went wrong in opening the file, or nothing.
std::optional<std::string> LogFrames(TForm1& form, const std::string& path,
                                     std::function<std::uint64_t()> items);
