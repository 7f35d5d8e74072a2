// The program's command line: help, version, recording options and mistakes, answered before
// any window exists.
#include "window/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <utility>

namespace {

constexpr int UsageErrorStatus = 2;  // the exit status of a command line the program does not take

const QString ProgramName = QStringLiteral("circle-shooter");

const QString ControlsText = QStringLiteral(
    "Controls:\n"
    "  W, A, S, D         walk\n"
    "  mouse              aim the gun\n"
    "  left button        fire one round\n"
    "  Space, held 1.5 s  reload the 12-round magazine\n"
    "  P, Escape, Pause   pause and resume\n"
    "  F1                 pause and show the help box\n");

// The options of the Qt application that it takes off the command line when it starts: the
// parser must know them to pass them over, and the ones with a value to pass over that too.
QList<QCommandLineOption> QtOptions() {
    QList<QCommandLineOption> options;
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display",
                             "geometry", "qwindowgeometry", "title", "qwindowtitle", "icon",
                             "qwindowicon", "name", "visual", "session", "style", "stylesheet",
                             "qmljsdebugger"}) {
        options.append(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    }
    for (const char* name : {"reverse", "testability", "widgetcount", "nograb", "dograb"}) {
        options.append(QCommandLineOption(QString::fromLatin1(name)));
    }
    for (QCommandLineOption& option : options) option.setFlags(QCommandLineOption::HiddenFromHelp);
    return options;
}

// "-h, --help" or "--record FILE" and its description, in the layout of Qt's own help texts.
QString OptionLine(const QCommandLineOption& option) {
    QStringList names;
    for (const QString& name : option.names()) {
        names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    }
    QString spelling = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty()) spelling += QStringLiteral(" ") + option.valueName();
    return QStringLiteral("  %1  %2\n").arg(spelling, -13).arg(option.description());
}

// The arguments are read as Latin-1, one character for each byte, so that a file name keeps the
// system's bytes, UTF-8 or not, on its way to the file and into the texts, which are ASCII.
QString FromArgument(const char* argument) { return QString::fromLatin1(argument); }
std::string ToBytes(const QString& text) { return text.toLatin1().toStdString(); }

// fprintf rather than fputs: with fortified sources it is the checked __fprintf_chk, by which
// hardening-check sees that the game was built with them.
void Print(std::FILE* stream, const QString& text) {
    std::fprintf(stream, "%s", ToBytes(text).c_str());
}

}  // namespace

std::optional<int> HandleCommandLine(int argc, char** argv, TProgramOptions& options) {
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption record(QStringLiteral("record"),
                                    QStringLiteral("Play and record every game into FILE."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption force(QStringLiteral("force"),
                                   QStringLiteral("Let --record overwrite an existing FILE."));
    const QCommandLineOption replay(QStringLiteral("replay"),
                                    QStringLiteral("Play the recorded FILE back in the window."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption verify(
        QStringLiteral("verify"),
        QStringLiteral("Play the recorded FILE back without a window and check it; exit 1 if it differs."),
        QStringLiteral("FILE"));
    // The tests compare the frames of a recording and of its replay through it.
    QCommandLineOption frameLog(QStringLiteral("frame-log"), QString(), QStringLiteral("FILE"));
    frameLog.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineParser parser;
    // Qt's options have one dash and long names: -platform, -display.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({help, version, record, force, replay, verify, frameLog});
    parser.addOptions(QtOptions());

    const QString usage = QStringLiteral("Usage: %1 [options]\n"
                                         "A top-down arcade shooter against waves of circular monsters.\n"
                                         "\n"
                                         "Options:\n")
                              .arg(ProgramName) +
                          OptionLine(help) + OptionLine(version) + OptionLine(record) +
                          OptionLine(force) + OptionLine(replay) + OptionLine(verify) +
                          QStringLiteral("\nQt's own options, such as -platform, -display and -style, work too.\n");

    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(FromArgument(argv[i]));
    QString mistake;
    if (!parser.parse(arguments)) {
        mistake = parser.errorText();
    } else if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("%1 %2\n").arg(ProgramName, QStringLiteral(CIRCLE_SHOOTER_VERSION)));
        return 0;
    } else if (parser.isSet(help)) {
        Print(stdout, usage + QStringLiteral("\n") + ControlsText);
        return 0;
    } else if (!parser.positionalArguments().isEmpty()) {
        mistake = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    } else if (parser.isSet(record) + parser.isSet(replay) + parser.isSet(verify) > 1) {
        mistake = QStringLiteral("Only one of --record, --replay and --verify at a time.");
    } else if (parser.isSet(force) && !parser.isSet(record)) {
        mistake = QStringLiteral("--force goes with --record only.");
    } else {
        using TMode = TProgramOptions::TMode;
        for (const auto& [option, mode] : {std::pair{&record, TMode::Record}, std::pair{&replay, TMode::Replay},
                                           std::pair{&verify, TMode::Verify}}) {
            if (!parser.isSet(*option)) continue;
            options.mode = mode;
            options.file = ToBytes(parser.value(*option));
        }
        options.overwrite = parser.isSet(force);
        options.frameLog = ToBytes(parser.value(frameLog));
        return std::nullopt;
    }
    Print(stderr, QStringLiteral("%1: %2\n").arg(ProgramName, mistake) + usage);
    return UsageErrorStatus;
}
