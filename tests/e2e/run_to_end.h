// Running a helper program of an end-to-end test, such as a screenshot tool, to its end.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

// The program's standard output, or nothing when it did not end with status 0 within
// `patience` milliseconds.
inline std::optional<QString> RunToEnd(const QString& program, const QStringList& arguments,
                                       const QProcessEnvironment& environment, int patience) {
    QProcess client;
    client.setProcessEnvironment(environment);
    client.start(program, arguments);
    if (!client.waitForFinished(patience) || client.exitStatus() != QProcess::NormalExit ||
        client.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromUtf8(client.readAllStandardOutput());
}
