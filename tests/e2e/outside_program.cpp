// The outside programs the end-to-end tests run, and what a test says when one is missing.
#include "outside_program.h"

#include <gtest/gtest.h>

#include <QStandardPaths>

QString OutsideProgram(const char* name, const char* package) {
    const QString program = QString::fromLatin1(name);
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        ADD_FAILURE() << name << " not found: install " << package;
    }
    return program;
}
