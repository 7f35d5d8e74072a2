// What each system does its own way for a recording's file (replay/posix/, replay/windows/):
// creating it held for this program, telling whether another game holds one, and putting a new
// file in the place of an old one.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

inline constexpr const char* InUseProblem = "the file is in use by another program";
inline constexpr const char* ReplacedMeanwhileProblem = "another program replaced the file meanwhile";

// Why no file can be made in `folder`, or nothing.
std::optional<std::string> FolderProblem(const std::string& folder);

// Whether another program holds the file at `path` as a recording game holds its own.
bool InUse(const std::string& path);

// Creates `path`, made here and now and never through a link, to write into `file`, held for
// this program until it is closed. Says `existsProblem` where something is at the path already.
std::optional<std::string> CreateHeld(const std::string& path, const char* existsProblem, std::FILE*& file);

// Puts the file at `temporary`, open in `file`, in the place of what is at `path`, in one step,
// unless another program holds that; `file` is then the file at `path`, still held.
std::optional<std::string> PutInPlace(const std::string& temporary, const std::string& path, std::FILE*& file);
