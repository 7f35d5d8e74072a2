// A recording's file opened to read or created to write: only regular files are used, nothing
// waits on a FIFO or a device, and nothing is written through a symbolic link.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

// Opens `path` to read into `file`, which the caller then closes. Anything but a regular file
// (a FIFO, a device, a directory) is refused at once, without waiting for a writer. Returns what
// went wrong, in a few words, or nothing.
std::optional<std::string> OpenToRead(const std::string& path, std::FILE*& file);

// Creates `path` anew to write into `file`, which the caller then closes. What is at the path is
// kept unless `overwrite`, which replaces a regular file or a symbolic link (the link itself,
// never its target); anything else there is refused. Returns what went wrong, or nothing.
std::optional<std::string> CreateToWrite(const std::string& path, bool overwrite, std::FILE*& file);
