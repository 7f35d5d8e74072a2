// A recording's file opened to read or created to write: only regular files are used, nothing
// waits on a FIFO or a device, nothing is written through a symbolic link, and a file another
// game records into is left to it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>

// Opens `path` to read into `file`, which the caller then closes. Anything but a regular file
// (a FIFO, a device, a directory) is refused at once, without waiting for a writer. Returns what
// went wrong, in a few words, or nothing.
std::optional<std::string> OpenToRead(const std::string& path, std::FILE*& file);

// What would keep CreateToWrite from making `path`, as far as can be told before: something at
// the path that may not be replaced, a folder that cannot be written, another game recording
// into the file. Touches nothing. Returns the problem, or nothing.
std::optional<std::string> CheckToWrite(const std::string& path, bool overwrite);

// Creates `path` anew to write into `file`, unbuffered, which the caller then closes; `start`
// is its first bytes. What is at the path is kept unless `overwrite`, which replaces a regular
// file or a symbolic link (the link itself, never its target): the new file, with `start`, is
// made beside it and takes its place in one step, so that the old one stays whole until then.
// Anything else there is refused, and so is a file another game records into: the file is held
// for this program until it is closed. Returns what went wrong, or nothing.
std::optional<std::string> CreateToWrite(const std::string& path, bool overwrite,
                                         std::span<const std::uint8_t> start, std::FILE*& file);
