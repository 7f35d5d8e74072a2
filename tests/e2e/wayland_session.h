// A private headless Wayland compositor with a keyboard and a pointer, and the game running
// natively on it, driven by real Wayland input and looked at through screenshots.
#pragma once

#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <vector>

#include "waves.h"

// sway on its headless back end (scripts/sway-run), gone with the object. Its keyboard is a
// wtype kept running and its pointer the test's own virtual pointer: a device made for a single
// key or click would arrive after its input, so both are made once and kept.
class TCompositor {
public:
    TCompositor();
    ~TCompositor();
    TCompositor(const TCompositor&) = delete;
    TCompositor& operator=(const TCompositor&) = delete;

    // Up, with its keyboard and pointer.
    bool Running() const { return running_; }
    // What a client of the compositor needs in its environment.
    QProcessEnvironment ClientEnvironment() const;
    // Runs a client program to its end and gives its output, or nothing when it failed.
    std::optional<QString> Run(const QString& program, const QStringList& arguments) const;
    // A sway command, such as "[con_id=4] focus"; false when sway refused it.
    bool Command(const QString& command) const;
    // The window tree as sway gives it.
    QJsonObject Tree() const;
    // The layout's size in logical pixels: the output's, divided by its scale.
    QSize LayoutSize() const;
    // wtype with these arguments, to its end: "-k F1", "-P space -s 2000 -p space".
    void Type(const QString& arguments) const;
    // The same in the background, for keys held while something else happens.
    void StartTyping(const QString& arguments);
    // Waits for the keys begun by StartTyping to be done.
    void WaitForTyping();
    // Moves the pointer to the layout point, or presses or releases a button there.
    bool MovePointer(QPoint point) const;
    bool Click(const QString& button) const;
    // The area of the layout as now shown, at the output's scale.
    QImage Screenshot(const QRect& area) const;

private:
    bool SendPointer(const QString& command) const;
    bool WaitForInputDevices() const;

    QProcess session_;   // sway-run, holding the compositor until its input ends
    QProcess keyboard_;  // wtype, sleeping
    mutable QProcess pointer_;
    QProcess typing_;    // wtype, holding keys in the background
    QProcessEnvironment environment_;
    bool running_ = false;
    QTemporaryDir scratch_;
};

// One window of the game as sway sees it.
struct TWaylandWindow {
    qint64 id = 0;       // sway's container id
    QString name;        // the caption
    QString appId;
    QString shell;       // "xdg_shell" for a native Wayland client
    // In layout pixels: the room sway gives the window inside its frame, which holds the
    // window's own title bar when it draws one; and where the client area is shown when the
    // window draws none and the room has the surface's size.
    QRect room;
    QRect clientArea;
    bool focused = false;
};

// The game's process on the compositor, playing `waves`, with its main window once shown and its
// boxes; `arguments` go on its command line.
class TWaylandGame {
public:
    explicit TWaylandGame(TCompositor& compositor, TWaves waves = TWaves::Random, const QStringList& arguments = {});
    ~TWaylandGame();
    TWaylandGame(const TWaylandGame&) = delete;
    TWaylandGame& operator=(const TWaylandGame&) = delete;

    // Waits until the window with the game's caption is shown; false after ten seconds.
    bool WaitForWindow();
    // The game's windows now shown: the main window first, then the report or help box.
    std::vector<TWaylandWindow> Windows() const;
    int ShownWindows() const { return static_cast<int>(Windows().size()); }
    // The main window as now shown; empty if it is not.
    std::optional<TWaylandWindow> MainWindow() const;
    // Waits until `count` windows are shown; false after ten seconds.
    bool WaitForWindows(int count) const;
    // Waits until the end-of-game report is shown; false after `patience` milliseconds.
    bool WaitForReport(int patience) const;
    // The keyboard focus for the main window, as a click on it would give.
    void Focus() const;
    // The pointer to a client pixel of the main window, and a click there.
    void MoveTo(int x, int y) const;
    void ClickAt(int x, int y) const;
    // The client area as now shown.
    QImage Screenshot() const;
    // Closes the main window as the compositor's close does.
    void Close() const;
    std::optional<int> WaitForExit();
    // The program has not ended.
    bool Running() const { return process_.state() == QProcess::Running; }
    // What the program wrote to its standard error so far.
    QString ErrorOutput() const;

private:
    TCompositor& compositor_;
    // Its standard error goes to a file, so that no pipe left unread can fill and stop it.
    QTemporaryDir scratch_;
    QProcess process_;
    qint64 mainWindow_ = 0;
};
