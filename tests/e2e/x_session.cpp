// A private X server with the game running in it, driven by real X input and looked at through
// screenshots.
#include "x_session.h"

#include <X11/Xlib.h>
#include <signal.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <iostream>

#include "outside_program.h"
#include "run_to_end.h"

namespace {
// The bound for one wait, not for a whole method: WaitForWindow can use it twice, for the start of
// the process and then for its window.
constexpr int patienceMs = 10000;
constexpr int pollMs = 50;
}  // namespace

// Leaves display_ set only when the server has reported its number in full; when it does not
// start, ends early or stays silent for ten seconds, the constructor returns without setting it.
TXServer::TXServer(const QStringList& launcher, TServerReset reset) {
    // -displayfd: Xvfb takes the first free display number and writes it to standard output.
    QStringList arguments{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                          QStringLiteral("0"), QStringLiteral("1024x768x24"),
                          QStringLiteral("-nolisten"), QStringLiteral("tcp")};
    // Without this an X server resets itself when its last client disconnects, and what clients
    // left in it is lost.
    if (reset == TServerReset::Never) arguments += QStringLiteral("-noreset");
    if (launcher.isEmpty()) {
        xvfb_.start(OutsideProgram("Xvfb", "xvfb"), arguments);
    } else {
        // The launcher's first word is the program and the rest its own arguments, with the
        // server's options after them: {"a", "b"} runs a b -displayfd 1 and so on.
        xvfb_.start(launcher.front(), launcher.mid(1) + arguments);
    }
    if (!xvfb_.waitForStarted(patienceMs)) return;
    QByteArray number;
    QElapsedTimer waited;
    waited.start();
    // The number may arrive in pieces, and only the newline shows that it is complete: "1" could
    // be the beginning of "12\n", which gives display ":12".
    while (!number.endsWith('\n') && waited.elapsed() < patienceMs &&
           xvfb_.state() == QProcess::Running) {
        xvfb_.waitForReadyRead(pollMs);
        number += xvfb_.readAllStandardOutput();
    }
    if (number.endsWith('\n')) display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
}

TXServer::~TXServer() {
    xvfb_.terminate();
    if (!xvfb_.waitForFinished(patienceMs)) xvfb_.kill();
}

std::optional<QString> TXServer::Run(const QString& program, const QStringList& arguments) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    return RunToEnd(program, arguments, environment, patienceMs);
}

QProcessEnvironment DesktopEnvironment(const TXServer& server, const QString& locale) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), server.Display());
    // The tester's own settings must not reach the game. LC_ALL, LC_MESSAGES and LANGUAGE also
    // take precedence over LANG, so with one of them left in, the locale set below could have no
    // effect.
    for (const char* variable : {"QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "WAYLAND_DISPLAY", "LANGUAGE",
                                 "LC_ALL", "LC_MESSAGES", "CIRCLE_SHOOTER_SEED"}) {
        environment.remove(QString::fromLatin1(variable));
    }
    environment.insert(QStringLiteral("LANG"), locale);
    return environment;
}

QString UnusedXDisplay() {
    for (int number = 500;; ++number) {
        // A running server has a socket and a lock file named after its number; either one rules
        // the number out.
        const QString n = QString::number(number);
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + n) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) {
            return QStringLiteral(":") + n;
        }
    }
}

TGame::TGame(const TXServer& server, const QString& locale, const QStringList& arguments, TWaves waves)
    : TGame(server, arguments, WithWaves(DesktopEnvironment(server, locale), waves)) {}

// Only begins the start; WaitForStart, or WaitForWindow through it, tells whether the program came
// up.
TGame::TGame(const TXServer& server, const QStringList& arguments, const QProcessEnvironment& environment,
             const QString& binary)
    : server_(server) {
    process_.setProcessEnvironment(environment);
    process_.start(binary, arguments);
}

void TGame::Signal(int signal) const { ::kill(static_cast<pid_t>(process_.processId()), signal); }

TGame::~TGame() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(patienceMs);
}

std::optional<QString> TGame::RunXdotool(const QStringList& arguments) const {
    return server_.Run(OutsideProgram("xdotool", "xdotool"), arguments);
}

// The ids as text, one per line of xdotool's output; no output and no result both give an empty
// list, which ShownWindows counts as 0.
QStringList TGame::ShownWindowIds() const {
    return RunXdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                       QString::number(process_.processId())})
        .value_or(QString())
        .split('\n', Qt::SkipEmptyParts);
}

// The first shown window of the game whose caption is exactly this one. Gives up when the time is
// over or the game has ended, so a crash at the start does not cost the whole patience.
std::optional<QString> TGame::WaitForShown(const QString& caption, int patience) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < patience) {
        for (const QString& window : ShownWindowIds()) {
            const std::optional<QString> name = RunXdotool({QStringLiteral("getwindowname"), window});
            // A window can vanish between the search and this question, so a missing name only
            // passes it over. The name comes with a newline, which is trimmed off.
            if (name && name->trimmed() == caption) return window;
        }
        // Without an event loop QProcess learns of the game's end only while waiting for it.
        if (process_.state() == QProcess::NotRunning || process_.waitForFinished(pollMs)) break;
    }
    return std::nullopt;
}

bool TGame::WaitForStart() { return process_.waitForStarted(patienceMs); }

bool TGame::WaitForWindow(const QString& caption) {
    if (!WaitForStart()) return false;
    // The id kept here is what Geometry, Focus, Xdotool, Screenshot, Unmap, Map and Close work on,
    // so this comes before them.
    window_ = WaitForShown(caption, patienceMs).value_or(QString());
    if (window_.isEmpty()) {
        std::cerr << "no game window; the game said: " << ErrorOutput().toStdString() << '\n';
    }
    return !window_.isEmpty();
}

bool TGame::WaitForReport(int patience) {
    // AnswerReport and CopyReport need this id; a wait in vain leaves it empty.
    report_ = WaitForShown(QStringLiteral("Error"), patience).value_or(QString());
    return !report_.isEmpty();
}

QRect TGame::Geometry() const {
    const std::optional<QString> shell =
        RunXdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window_});
    QRect geometry;
    // Lines such as X=100 and WIDTH=600, in whatever order: moving keeps the size and resizing
    // keeps the corner. Other names are ignored.
    for (const QString& line : shell.value_or(QString()).split('\n', Qt::SkipEmptyParts)) {
        const QString name = line.section('=', 0, 0);
        const int value = line.section('=', 1).toInt();
        if (name == QStringLiteral("X")) geometry.moveLeft(value);
        if (name == QStringLiteral("Y")) geometry.moveTop(value);
        if (name == QStringLiteral("WIDTH")) geometry.setWidth(value);
        if (name == QStringLiteral("HEIGHT")) geometry.setHeight(value);
    }
    return geometry;
}

int TGame::ShownWindows() const { return static_cast<int>(ShownWindowIds().size()); }

bool TGame::WaitForWindows(int count) const {
    QElapsedTimer waited;
    waited.start();
    while (ShownWindows() != count && waited.elapsed() < patienceMs) QThread::msleep(pollMs);
    // Counted anew, so the answer holds for the moment of return even when the time ran out.
    return ShownWindows() == count;
}

void TGame::Focus() const {
    RunXdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window_});
}

void TGame::AnswerReport(const QString& key) const {
    // Focus and key go in one xdotool run, and --sync holds the key back until the report has the
    // focus.
    RunXdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), report_, QStringLiteral("key"), key});
}

QString TGame::CopyReport() const {
    RunXdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), report_, QStringLiteral("key"),
                QStringLiteral("ctrl+c")});
    QElapsedTimer waited;
    waited.start();
    std::optional<QString> copied;
    // An X clipboard's text stays with the program that copied it and is handed over on request,
    // so xclip is asked again until the game has taken the key and can answer.
    while (!copied && waited.elapsed() < patienceMs) {
        copied = server_.Run(OutsideProgram("xclip", "xclip"),
                             {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")});
        if (!copied) QThread::msleep(pollMs);
    }
    return copied.value_or(QString());
}

// The commands become one xdotool run, split at spaces: {"mousemove 500 380", "click 1"} gives
// mousemove --window, the id, 500 380 click 1. No single argument can therefore contain a space.
void TGame::Xdotool(const QStringList& commands) const {
    QStringList arguments;
    for (const QString& command : commands) {
        for (const QString& word : command.split(' ', Qt::SkipEmptyParts)) {
            arguments += word;
            // Every move in client coordinates.
            if (word == QStringLiteral("mousemove")) arguments += {QStringLiteral("--window"), window_};
        }
    }
    RunXdotool(arguments);
}

QImage TGame::Screenshot() const {
    const QString path = scratch_.filePath(QStringLiteral("screen.png"));
    // The path is the same each time; without --overwrite scrot would save under another name and
    // the earlier picture would be read again.
    if (!server_.Run(OutsideProgram("scrot", "scrot"), {QStringLiteral("--overwrite"), path})) return QImage();
    // The picture is of the whole screen, cut to the window's place, so a window lying over the
    // game shows in it.
    return QImage(path).copy(Geometry());
}

void TGame::Unmap() const { RunXdotool({QStringLiteral("windowunmap"), QStringLiteral("--sync"), window_}); }

void TGame::Map() const { RunXdotool({QStringLiteral("windowmap"), QStringLiteral("--sync"), window_}); }

// Asks the window to close with the message a window manager sends, leaving the game to react and
// end by itself, unlike the kill in the destructor.
void TGame::Close() const {
    Display* display = XOpenDisplay(server_.Display().toLatin1().constData());
    if (display == nullptr) return;
    const Window window = window_.toULong();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // Closing the connection also sends off the event still waiting in Xlib's buffer.
    XCloseDisplay(display);
}

// Nothing for a game still running after the patience or ended by a crash; an exit code, zero or
// not, means it ended by itself.
std::optional<int> TGame::WaitForExit(int patience) {
    if (!process_.waitForFinished(patience) || process_.exitStatus() != QProcess::NormalExit) {
        return std::nullopt;
    }
    return process_.exitCode();
}

// Reading takes the text out: each call gives only what came since the last, and WaitForWindow's
// failure message uses up what it prints.
QString TGame::ErrorOutput() { return QString::fromLocal8Bit(process_.readAllStandardError()); }
