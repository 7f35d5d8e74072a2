// The fonts the game names: a face that is not installed is said once on standard error.
#include <gtest/gtest.h>

#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

#include "platform/desktop/fonts.h"

namespace {

// What the process writes to standard error while it lives.
class TErrorOutput {
public:
    TErrorOutput() {
        EXPECT_TRUE(file_.open());
        std::fflush(stderr);
        kept_ = dup(STDERR_FILENO);
        dup2(file_.handle(), STDERR_FILENO);
    }
    ~TErrorOutput() { Restore(); }
    TErrorOutput(const TErrorOutput&) = delete;
    TErrorOutput& operator=(const TErrorOutput&) = delete;

    QString Taken() {
        Restore();
        file_.seek(0);
        return QString::fromUtf8(file_.readAll());
    }

private:
    void Restore() {
        if (kept_ < 0) return;
        std::fflush(stderr);
        dup2(kept_, STDERR_FILENO);
        close(kept_);
        kept_ = -1;
    }

    QTemporaryFile file_;
    int kept_ = -1;
};

TEST(LookAlikeFont, SaysOnceWhichFamilyIsMissingAndNothingOfInstalledOnes) {
    TErrorOutput errors;
    for (int i = 0; i < 3; ++i) {
        LookAlikeFont("No Such Face Anywhere", 8);
        LookAlikeFont("MS Sans Serif", 8);  // DejaVu Sans, which the set-up installs
        LookAlikeFont("Comic Sans MS", 24);
    }
    const QString said = errors.Taken();
    EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("font family \"No Such Face Anywhere\" was not found")))
        << said.toStdString();
}

}  // namespace
