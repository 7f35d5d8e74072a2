// A tmpfs of 64 KiB for a test, to fill up.
#include "small_file_system.h"

#include <QDir>
#include <QFile>
#include <QProcess>

// Mounts a scratch tmpfs on construction, lets a test fill it, and unmounts it on destruction only
// if problem_ stayed empty.
TSmallFileSystem::TSmallFileSystem() : folder_(scratch_.filePath(QStringLiteral("small"))) {
    QProcess mount;
    mount.setProcessChannelMode(QProcess::MergedChannels);
    if (QDir().mkpath(folder_)) {
        mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                              QStringLiteral("size=64k"), QStringLiteral("tmpfs"), folder_});
    }
    // A failed mkpath lands here too: mount was never started, so the wait returns false.
    if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0) {
        problem_ = QStringLiteral("no tmpfs can be mounted here (it takes root): ") +
                   QString::fromLocal8Bit(mount.readAll()).trimmed() + mount.errorString();
    }
}

TSmallFileSystem::~TSmallFileSystem() {
    // Lazy, so a file still open cannot block it; scratch_ deletes the folder only after this
    // body.
    if (problem_.isEmpty()) QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), folder_});
}

bool TSmallFileSystem::FillBut(qint64 room) const {
    QFile filler(File(QStringLiteral("filler")));
    // Unbuffered, so a full disk shows in write's own result.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const QByteArray page(4096, '\0');
    while (filler.write(page) == page.size()) {
    }
    // Cutting the tail frees its pages: 65536 bytes with room 4096 become 61440.
    return filler.size() >= room && filler.resize(filler.size() - room);
}
