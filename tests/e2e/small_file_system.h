// A file system of a test's own, to fill up: a tmpfs of 64 KiB mounted in a scratch folder for
// as long as the object lives. Mounting takes root; elsewhere the test is skipped, saying why.
#pragma once

#include <QString>
#include <QTemporaryDir>

class TSmallFileSystem {
public:
    TSmallFileSystem();
    ~TSmallFileSystem();
    TSmallFileSystem(const TSmallFileSystem&) = delete;
    TSmallFileSystem& operator=(const TSmallFileSystem&) = delete;

    // Empty once mounted; otherwise what keeps it from being mounted.
    const QString& Problem() const { return problem_; }
    QString File(const QString& name) const { return folder_ + QLatin1Char('/') + name; }
    // Fills it with one file but for `room` bytes, a multiple of a page (4 KiB).
    bool FillBut(qint64 room) const;

private:
    QTemporaryDir scratch_;
    QString folder_;
    QString problem_;
};
