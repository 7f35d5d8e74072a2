// The outside programs the end-to-end tests run, and what a test says when one is missing.
#pragma once

#include <QString>

// `name`, for QProcess to start, when it is on PATH; where it is not, the running test fails with a
// line naming it and `package`, the Debian package that has it (scripts/setup-debian.sh installs
// it, and scripts.outside_programs checks that).
QString OutsideProgram(const char* name, const char* package);
