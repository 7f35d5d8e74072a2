// A private headless Wayland compositor with a keyboard and a pointer, and the game running
// natively on it, driven by real Wayland input and looked at through screenshots.
#include "wayland_session.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>
#include <functional>

#include "outside_program.h"
#include "run_to_end.h"
#include "sway_tree.h"

namespace {

// This bounds each wait on its own, not a whole operation: the compositor's constructor makes
// several such waits in a row, and together they can take several times ten seconds.
constexpr int patienceMs = 10000;
constexpr int pollMs = 50;

// Waits until `done` holds, for `patience` milliseconds at most.
bool WaitUntil(const std::function<bool()>& done, int patience = patienceMs) {
    QElapsedTimer waited;
    waited.start();
    // The condition is tested before the clock, so it runs at least once whatever the patience,
    // and a slow check that comes out true counts even when the time is already over.
    while (!done()) {
        if (waited.elapsed() >= patience) return false;
        QThread::msleep(pollMs);
    }
    return true;
}

// The game runs on an English desktop, whose boxes answer to Y and N.
const QString caption = QStringLiteral("Circle Shooter");

}  // namespace

// The steps depend on each other: the shell's three lines give the environment, the environment
// lets the keyboard and the pointer find the compositor, and only with a pointer can the arrow be
// moved. An early return leaves the later programs unstarted, which the destructor allows for.
TCompositor::TCompositor() {
    // sway-run keeps the compositor while its command runs: here a shell that tells where the
    // compositor is and then waits for its input to end.
    session_.start(QStringLiteral(SWAY_RUN),
                   {QStringLiteral("sh"), QStringLiteral("-c"),
                    QStringLiteral("echo \"$WAYLAND_DISPLAY\"; echo \"$SWAYSOCK\"; echo \"$XDG_RUNTIME_DIR\"; "
                                   "exec cat >/dev/null")});
    if (!session_.waitForStarted(patienceMs)) return;
    QStringList lines;
    // The wait's result is not used, since the number of lines decides below. The lines come in
    // the order of the echo commands, and the state check ends the wait at once if sway-run stops
    // before writing them.
    WaitUntil([&] {
        // No event loop runs here, so this call is what takes in the process's output.
        session_.waitForReadyRead(pollMs);
        while (session_.canReadLine()) lines += QString::fromUtf8(session_.readLine()).trimmed();
        return lines.size() >= 3 || session_.state() != QProcess::Running;
    });
    if (lines.size() < 3) return;
    // Every program started later gets this environment, so swaymsg, grim, wtype and the game all
    // reach this compositor and not the desktop the tests run on.
    environment_ = QProcessEnvironment::systemEnvironment();
    environment_.insert(QStringLiteral("WAYLAND_DISPLAY"), lines[0]);
    environment_.insert(QStringLiteral("SWAYSOCK"), lines[1]);
    environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), lines[2]);
    // Nothing may steer the game elsewhere (Qt chooses Wayland from the environment by itself) or
    // fix its waves.
    for (const char* variable : {"DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                 "LANGUAGE", "LC_ALL", "LC_MESSAGES", "CIRCLE_SHOOTER_SEED"}) {
        environment_.remove(QLatin1String(variable));
    }
    environment_.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));

    keyboard_.setProcessEnvironment(environment_);
    // This wtype only sleeps, for 600000 ms or ten minutes, and so keeps a keyboard on the seat
    // between the short runs of wtype that do the typing.
    keyboard_.start(OutsideProgram("wtype", "wtype"), {QStringLiteral("-s"), QStringLiteral("600000")});
    pointer_.setProcessEnvironment(environment_);
    pointer_.start(QStringLiteral(VIRTUAL_POINTER), QStringList());
    // The helper's first line must be read here: left in the channel, it would be taken for the
    // answer to the first pointer command.
    const bool pointerReady = WaitUntil([&] {
        pointer_.waitForReadyRead(pollMs);
        return pointer_.canReadLine() || pointer_.state() != QProcess::Running;
    }) && pointer_.readLine().trimmed() == "ready";
    running_ = pointerReady && keyboard_.waitForStarted(patienceMs) && WaitForInputDevices();
    // The pointer's arrow is in screenshots: it starts in the corner, away from every window.
    const QSize layout = LayoutSize();
    // The helper refuses a point at or beyond the layout's size, hence the 1 taken off: in a
    // layout of 1280 x 720 the arrow goes to 1279, 719.
    running_ = running_ && MovePointer(QPoint(layout.width() - 1, layout.height() - 1));
}

// The compositor's clients go first and the session last, so the pointer helper can still take its
// device back from a living compositor.
TCompositor::~TCompositor() {
    for (QProcess* client : {&typing_, &keyboard_}) {
        if (client->state() == QProcess::NotRunning) continue;
        client->kill();
        client->waitForFinished(patienceMs);
    }
    // The pointer and sway-run end when their input does.
    for (QProcess* process : {&pointer_, &session_}) {
        if (process->state() == QProcess::NotRunning) continue;
        // End of input finishes the helper's reading loop, and likewise the cat that keeps
        // sway-run's shell alive. The harsher steps follow only when ten seconds of waiting did
        // not do.
        process->closeWriteChannel();
        if (process->waitForFinished(patienceMs)) continue;
        process->terminate();  // sway-run ends its compositor on a signal too
        if (!process->waitForFinished(patienceMs)) process->kill();
        process->waitForFinished(patienceMs);
    }
}

// Asks sway anew at each poll and looks for the exact text of its JSON, the space after the colon
// included. A failed swaymsg gives an empty text, which counts as not yet.
bool TCompositor::WaitForInputDevices() const {
    return WaitUntil([&] {
        const QString inputs = Run(OutsideProgram("swaymsg", "sway"), {QStringLiteral("-t"), QStringLiteral("get_inputs")})
                                   .value_or(QString());
        return inputs.contains(QStringLiteral("\"type\": \"keyboard\"")) &&
               inputs.contains(QStringLiteral("\"type\": \"pointer\""));
    });
}

QProcessEnvironment TCompositor::ClientEnvironment() const { return environment_; }

std::optional<QString> TCompositor::Run(const QString& program, const QStringList& arguments) const {
    return RunToEnd(program, arguments, environment_, patienceMs);
}

bool TCompositor::Command(const QString& command) const {
    const std::optional<QString> answer = Run(OutsideProgram("swaymsg", "sway"), {command});
    return answer && !answer->contains(QStringLiteral("\"success\": false"));
}

// A failed swaymsg ends as an empty object, in which SwayWindows finds nothing, so callers see no
// windows rather than an error.
QJsonObject TCompositor::Tree() const {
    const QString tree = Run(OutsideProgram("swaymsg", "sway"), {QStringLiteral("-t"), QStringLiteral("get_tree")})
                             .value_or(QString());
    return QJsonDocument::fromJson(tree.toUtf8()).object();
}

// The first output's size stands for the whole layout. With no output the size is invalid.
QSize TCompositor::LayoutSize() const {
    const QString outputs = Run(OutsideProgram("swaymsg", "sway"), {QStringLiteral("-t"), QStringLiteral("get_outputs")})
                                .value_or(QString());
    const QJsonArray list = QJsonDocument::fromJson(outputs.toUtf8()).array();
    if (list.isEmpty()) return QSize();
    return SwayRect(list.first().toObject().value(QStringLiteral("rect"))).size();
}

// The text is split at spaces, so no single argument can hold one: "-k F1 -k Return " becomes four
// arguments, and the space at the end adds none.
void TCompositor::Type(const QString& arguments) const {
    Run(OutsideProgram("wtype", "wtype"), arguments.split(' ', Qt::SkipEmptyParts));
}

// Returns once wtype has started, so several compositors can be typed into at the same time. There
// is one such process for each compositor: call WaitForTyping before starting the next.
void TCompositor::StartTyping(const QString& arguments) {
    typing_.setProcessEnvironment(environment_);
    typing_.start(OutsideProgram("wtype", "wtype"), arguments.split(' ', Qt::SkipEmptyParts));
    typing_.waitForStarted(patienceMs);
}

void TCompositor::WaitForTyping() { typing_.waitForFinished(patienceMs); }

// Each command gets one line in answer, read before the next is sent. "ok" means that the
// compositor has handled the command, not that the game has seen the event.
bool TCompositor::SendPointer(const QString& command) const {
    pointer_.write(command.toUtf8() + '\n');
    if (!WaitUntil([&] {
            pointer_.waitForReadyRead(pollMs);
            return pointer_.canReadLine() || pointer_.state() != QProcess::Running;
        })) {
        return false;
    }
    return pointer_.readLine().trimmed() == "ok";
}

bool TCompositor::MovePointer(QPoint point) const {
    const QSize layout = LayoutSize();
    return SendPointer(QStringLiteral("move %1 %2 %3 %4")
                           .arg(point.x()).arg(point.y()).arg(layout.width()).arg(layout.height()));
}

bool TCompositor::Click(const QString& button) const {
    return SendPointer(QStringLiteral("press ") + button) && SendPointer(QStringLiteral("release ") + button);
}

// The area is in layout pixels. Each picture overwrites the same file, which is read into memory
// before the call returns.
QImage TCompositor::Screenshot(const QRect& area) const {
    const QString path = scratch_.filePath(QStringLiteral("screen.png"));
    const QString geometry = QStringLiteral("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    if (!Run(OutsideProgram("grim", "grim"), {QStringLiteral("-g"), geometry, path})) return QImage();
    return QImage(path);
}

// The game keeps using the compositor given here, which must outlive it. Standard error goes to a
// file, so ErrorOutput can read it while the game runs and after it ended.
TWaylandGame::TWaylandGame(TCompositor& compositor, TWaves waves, const QStringList& arguments)
    : compositor_(compositor) {
    process_.setProcessEnvironment(WithWaves(compositor.ClientEnvironment(), waves));
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(scratch_.filePath(QStringLiteral("stderr")));
    process_.start(QStringLiteral(GAME_BINARY), arguments);
}

TWaylandGame::~TWaylandGame() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(patienceMs);
}

std::vector<TWaylandWindow> TWaylandGame::Windows() const {
    std::vector<TWaylandWindow> windows;
    for (const QJsonObject& node : SwayWindows(compositor_.Tree())) {
        if (node.value(QStringLiteral("pid")).toInteger() != process_.processId()) continue;
        TWaylandWindow window;
        window.id = node.value(QStringLiteral("id")).toInteger();
        window.name = node.value(QStringLiteral("name")).toString();
        window.appId = node.value(QStringLiteral("app_id")).toString();
        window.shell = node.value(QStringLiteral("shell")).toString();
        window.room = SwayRoom(node);
        // Only the size is taken from the geometry: a room at 100, 50 and a geometry of 600 x 400
        // give a client area of 600 x 400 at 100, 50.
        window.clientArea = QRect(window.room.topLeft(), SwayRect(node.value(QStringLiteral("geometry"))).size());
        window.focused = node.value(QStringLiteral("focused")).toBool();
        // The main window first.
        windows.insert(window.id == mainWindow_ ? windows.begin() : windows.end(), window);
    }
    return windows;
}

// Reads the tree anew at each call, so the result is empty before WaitForWindow has found the
// window and again once it is closed.
std::optional<TWaylandWindow> TWaylandGame::MainWindow() const {
    for (const TWaylandWindow& window : Windows()) {
        if (window.id == mainWindow_) return window;
    }
    return std::nullopt;
}

// Remembers the id that Focus, MoveTo, ClickAt, Screenshot and Close work with, so it comes before
// them. A window with the right title but an empty client area does not count yet.
bool TWaylandGame::WaitForWindow() {
    if (!process_.waitForStarted(patienceMs)) return false;
    return WaitUntil([&] {
        for (const TWaylandWindow& window : Windows()) {
            if (window.name == caption && !window.clientArea.isEmpty()) mainWindow_ = window.id;
        }
        return mainWindow_ != 0 || process_.state() != QProcess::Running;
    }) && mainWindow_ != 0;
}

bool TWaylandGame::WaitForWindows(int count) const {
    return WaitUntil([&] { return ShownWindows() == count; });
}

bool TWaylandGame::WaitForReport(int patience) const {
    return WaitUntil([&] {
        for (const TWaylandWindow& window : Windows()) {
            if (window.name == QStringLiteral("Error")) return true;
        }
        // The game's end stops the wait too, and the state check after it tells that apart from a
        // report.
        return process_.state() != QProcess::Running;
    }, patience) && process_.state() == QProcess::Running;
}

void TWaylandGame::Focus() const {
    compositor_.Command(QStringLiteral("[con_id=%1] focus").arg(mainWindow_));
    // The command's answer is not relied on: the wait ends when the tree shows the window focused,
    // or silently after ten seconds.
    WaitUntil([&] { return MainWindow() && MainWindow()->focused; });
}

void TWaylandGame::MoveTo(int x, int y) const {
    const std::optional<TWaylandWindow> window = MainWindow();
    // The point counts from the client area's corner: 30, 20 in a window at 100, 50 is 130, 70 of
    // the layout.
    if (window) compositor_.MovePointer(window->clientArea.topLeft() + QPoint(x, y));
}

void TWaylandGame::ClickAt(int x, int y) const {
    MoveTo(x, y);
    // The window takes the pointer when the compositor says it entered; on a busy machine a
    // press sent hard on the move can come before the game has seen that.
    QThread::msleep(200);
    compositor_.Click(QStringLiteral("left"));
}

QImage TWaylandGame::Screenshot() const {
    const std::optional<TWaylandWindow> window = MainWindow();
    return window ? compositor_.Screenshot(window->clientArea) : QImage();
}

// Sway's kill asks the window to close and leaves the process to end by itself, so WaitForExit can
// then read a real exit status.
void TWaylandGame::Close() const { compositor_.Command(QStringLiteral("[con_id=%1] kill").arg(mainWindow_)); }

// Empty both for a game still running after ten seconds and for one that crashed.
std::optional<int> TWaylandGame::WaitForExit() {
    if (!process_.waitForFinished(patienceMs) || process_.exitStatus() != QProcess::NormalExit) {
        return std::nullopt;
    }
    return process_.exitCode();
}

QString TWaylandGame::ErrorOutput() const {
    QFile output(scratch_.filePath(QStringLiteral("stderr")));
    return output.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(output.readAll()) : QString();
}
