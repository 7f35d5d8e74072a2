// A private X server with the game running in it, driven by real X input and looked at through
// screenshots.
#pragma once

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

#include "waves.h"

// An X display that no server has now: a number far above those Xvfb takes when it chooses.
QString UnusedXDisplay();

// Whether the server resets itself when its last client leaves, as an X server does by default,
// refusing connections for a moment. A test that polls with short-lived clients such as xdotool
// would then now and again make the game's first connection fail, so test servers do not reset
// unless the reset is what the test is about.
enum class TServerReset { Never, WhenTheLastClientLeaves };

// Xvfb on a display number of its own choosing, gone with the object. `launcher`, if given, is
// a command that runs Xvfb with the arguments that follow it (such as unshare).
class TXServer {
public:
    explicit TXServer(const QStringList& launcher = {}, TServerReset reset = TServerReset::Never);
    ~TXServer();
    TXServer(const TXServer&) = delete;
    TXServer& operator=(const TXServer&) = delete;

    bool Running() const { return !display_.isEmpty(); }
    qint64 ProcessId() const { return xvfb_.processId(); }
    const QString& Display() const { return display_; }
    // Runs an X client program to its end and gives its output, or nothing when it failed.
    std::optional<QString> Run(const QString& program, const QStringList& arguments) const;

private:
    QProcess xvfb_;
    QString display_;  // ":N" once the server is up
};

// The environment of a desktop on the server whose locale is `locale` (LANG), the other locale
// settings, every other display and the game's fixed seed cleared.
QProcessEnvironment DesktopEnvironment(const TXServer& server, const QString& locale);

// The game's process on the server, its main window once shown, and its report box.
class TGame {
public:
    // The game on a desktop whose locale is `locale` (LANG); the other locale settings cleared.
    // `arguments` go on its command line; it plays `waves`.
    explicit TGame(const TXServer& server, const QString& locale = QStringLiteral("C.UTF-8"),
                   const QStringList& arguments = {}, TWaves waves = TWaves::Random);
    // The game started with these arguments in this environment, which may name the server or leave
    // that to the arguments; `binary` is the built game or a copy of it.
    TGame(const TXServer& server, const QStringList& arguments, const QProcessEnvironment& environment,
          const QString& binary = QStringLiteral(GAME_BINARY));
    ~TGame();
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    // Waits until the program runs; false after ten seconds.
    bool WaitForStart();
    // Waits until the window with the game's caption is shown; false after ten seconds.
    bool WaitForWindow(const QString& caption = QStringLiteral("Пародия на Гримпекс"));
    QRect Geometry() const;
    // The windows of the game now shown: the main window, and the report or help box if open.
    int ShownWindows() const;
    // Waits until the game shows `count` windows; false after ten seconds.
    bool WaitForWindows(int count) const;
    // Waits until the end-of-game report is shown; false after `patience` milliseconds.
    bool WaitForReport(int patience);
    // The input focus for the window, as a window manager would give it on a click.
    void Focus() const;
    // Gives the report box the focus and presses `key` there.
    void AnswerReport(const QString& key) const;
    // Copies the report box with Ctrl+C, as a message box offers, and reads the clipboard:
    // caption, text and buttons; empty if nothing came within ten seconds.
    QString CopyReport() const;
    // xdotool commands, chained in one run (move, click, keydown, keyup, key, sleep).
    void Xdotool(const QStringList& commands) const;
    // The client area as now shown on the screen.
    QImage Screenshot() const;
    // Takes the window off the screen and puts it back, as a client other than the game may.
    void Unmap() const;
    void Map() const;
    // Closes the window as its close button does, through the window manager's protocol.
    void Close() const;
    // Waits for the program to end, ten seconds or `patience` milliseconds; its exit status, or
    // nothing if it did not end normally.
    std::optional<int> WaitForExit(int patience = 10000);
    // What the program wrote to its standard error so far.
    QString ErrorOutput();
    qint64 ProcessId() const { return process_.processId(); }
    // Sends the signal to the program.
    void Signal(int signal) const;

private:
    QStringList ShownWindowIds() const;
    // The first shown window of the game with this caption, polled for `patience` milliseconds.
    std::optional<QString> WaitForShown(const QString& caption, int patience);
    std::optional<QString> RunXdotool(const QStringList& arguments) const;

    const TXServer& server_;
    QProcess process_;
    QString window_;  // X window ids, as xdotool gives them
    QString report_;
    QTemporaryDir scratch_;
};
