// Which command lines and environments name a display to open the window on, which platforms Qt
// tries with them, and whether the Wayland display they name can be reached.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/linux/display.h"

namespace {

const char* const displayVariables[] = {"QT_QPA_PLATFORM", "DISPLAY",         "WAYLAND_DISPLAY",
                                        "WAYLAND_SOCKET",  "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR"};

// Sets the display variables as given, the others unset, and puts them all back afterwards.
class TDisplayEnvironment {
public:
    explicit TDisplayEnvironment(const std::map<std::string, std::string>& set) {
        for (const char* variable : displayVariables) {
            if (qEnvironmentVariableIsSet(variable)) kept_[variable] = qgetenv(variable);
            qunsetenv(variable);
        }
        for (const auto& [variable, value] : set) qputenv(variable.c_str(), QByteArray(value.c_str()));
    }
    ~TDisplayEnvironment() {
        for (const char* variable : displayVariables) qunsetenv(variable);
        for (const auto& [variable, value] : kept_) qputenv(variable.c_str(), value);
    }
    TDisplayEnvironment(const TDisplayEnvironment&) = delete;
    TDisplayEnvironment& operator=(const TDisplayEnvironment&) = delete;

private:
    std::map<std::string, QByteArray> kept_;
};

// A command line of the program with these arguments after its name.
class TCommandLine {
public:
    explicit TCommandLine(const std::vector<std::string>& arguments) : words_{"circle-shooter"} {
        words_.insert(words_.end(), arguments.begin(), arguments.end());
        for (std::string& word : words_) argv_.push_back(word.data());
        argv_.push_back(nullptr);
    }
    int Argc() const { return static_cast<int>(words_.size()); }
    char** Argv() { return argv_.data(); }

private:
    std::vector<std::string> words_;
    std::vector<char*> argv_;
};

struct TDisplayCase {
    const char* what;
    std::map<std::string, std::string> environment;
    std::vector<std::string> arguments;  // after the program's name
    bool named;
};

TEST(DisplayNamed, ByTheEnvironmentOrQtsOptions) {
    const TDisplayCase cases[] = {
        {"nothing", {}, {}, false},
        {"an empty DISPLAY", {{"DISPLAY", ""}}, {}, false},
        {"an X display", {{"DISPLAY", ":0"}}, {}, true},
        {"a Wayland display", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
        {"a Wayland socket", {{"WAYLAND_SOCKET", "5"}}, {}, true},
        {"a Qt platform", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
        {"-platform", {}, {"-platform", "offscreen"}, true},
        {"--platform", {}, {"--platform", "offscreen"}, true},
        {"-platform without its value", {}, {"-platform"}, false},
        {"-display", {}, {"-display", ":41"}, true},
        {"--display", {}, {"--display", ":41"}, true},
        {"-display without its value", {}, {"-display"}, false},
        {"another option", {}, {"--version"}, false},
    };
    for (const TDisplayCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TDisplayEnvironment environment(c.environment);
        TCommandLine commandLine(c.arguments);
        EXPECT_EQ(DisplayNamed(commandLine.Argc(), commandLine.Argv()), c.named);
    }
}

struct TPlatformsCase {
    const char* what;
    std::map<std::string, std::string> environment;
    std::vector<std::string> arguments;
    std::vector<std::string> names;
    std::string namedBy;
};

TEST(QtPlatforms, TheOptionBeforeTheVariableBeforeTheSession) {
    const TPlatformsCase cases[] = {
        {"nothing", {}, {}, {"xcb"}, ""},
        {"an X display", {{"DISPLAY", ":0"}}, {}, {"xcb"}, ""},
        {"a Wayland display", {{"WAYLAND_DISPLAY", "wayland-1"}}, {}, {"wayland", "xcb"}, ""},
        {"a Wayland session", {{"XDG_SESSION_TYPE", "wayland"}}, {}, {"wayland", "xcb"}, ""},
        {"an X11 session", {{"XDG_SESSION_TYPE", "x11"}}, {}, {"xcb"}, ""},
        {"the variable", {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-1"}}, {}, {"xcb"},
         "QT_QPA_PLATFORM"},
        {"the option", {{"QT_QPA_PLATFORM", "xcb"}}, {"-platform", "offscreen"}, {"offscreen"}, "-platform"},
        {"the last option", {}, {"--platform", "xcb", "-platform", "vnc"}, {"vnc"}, "-platform"},
        {"a list with arguments, in any case", {{"QT_QPA_PLATFORM", "Wayland:a=b;;XCB"}}, {},
         {"wayland", "xcb"}, "QT_QPA_PLATFORM"},
        {"an empty list", {}, {"-platform", ";"}, {}, "-platform"},
    };
    for (const TPlatformsCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TDisplayEnvironment environment(c.environment);
        TCommandLine commandLine(c.arguments);
        const TQtPlatforms platforms = QtPlatforms(commandLine.Argc(), commandLine.Argv());
        EXPECT_EQ(platforms.names, c.names);
        EXPECT_EQ(platforms.namedBy, c.namedBy);
    }
}

// A runtime folder of its own in which a compositor's socket listens, as wayland-live.
class WaylandReach : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        live_ = folder_.filePath(QStringLiteral("wayland-live")).toStdString();
        listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(live_.size(), sizeof(address.sun_path));
        std::memcpy(address.sun_path, live_.c_str(), live_.size() + 1);
        ASSERT_EQ(bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(listen(listener_, 4), 0);
    }
    void TearDown() override {
        if (listener_ >= 0) close(listener_);
    }
    std::string Folder() const { return folder_.path().toStdString(); }

    QTemporaryDir folder_;
    std::string live_;  // the listening socket's path
    int listener_ = -1;
};

struct TReachCase {
    const char* what;
    std::map<std::string, std::string> environment;  // "$" in a value stands for the runtime folder
    std::vector<std::string> arguments;
    std::string fault;  // empty: none
};

TEST_F(WaylandReach, AWindowCanOpenWhenOnePlatformsDisplayListens) {
    const TReachCase cases[] = {
        {"the display named", {{"WAYLAND_DISPLAY", "wayland-live"}, {"XDG_RUNTIME_DIR", "$"}}, {}, ""},
        {"the default display", {{"XDG_RUNTIME_DIR", "$"}}, {"-platform", "wayland"}, "$/wayland-0"},
        {"a display named by its path", {{"WAYLAND_DISPLAY", "$/wayland-live"}}, {"-platform", "wayland"}, ""},
        {"a handed-over connection, not tried", {{"WAYLAND_SOCKET", "9"}}, {"-platform", "wayland-egl"}, ""},
        {"no runtime folder", {{"WAYLAND_DISPLAY", "wayland-live"}}, {"-platform", "wayland"},
         "XDG_RUNTIME_DIR is not set"},
        {"no compositor, then a platform only Qt can try",
         {{"WAYLAND_DISPLAY", "wayland-dead"}, {"XDG_RUNTIME_DIR", "$"}}, {"-platform", "wayland;offscreen"}, ""},
        {"the compositor after a missing X display",
         {{"WAYLAND_DISPLAY", "wayland-live"}, {"XDG_RUNTIME_DIR", "$"}}, {"-platform", "xcb;wayland"}, ""},
        {"neither", {{"WAYLAND_DISPLAY", "wayland-dead"}, {"XDG_RUNTIME_DIR", "$"}}, {},
         "$/wayland-dead; no X display is named (DISPLAY is not set)"},
    };
    for (const TReachCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<std::string, std::string> set;
        for (auto [variable, value] : c.environment) {
            if (value.starts_with('$')) value.replace(0, 1, Folder());
            set[variable] = value;
        }
        const TDisplayEnvironment environment(set);
        TCommandLine commandLine(c.arguments);
        const std::optional<std::string> fault = DisplayFault(commandLine.Argc(), commandLine.Argv());
        if (c.fault.empty()) {
            EXPECT_EQ(fault, std::nullopt) << fault.value_or("");
            continue;
        }
        std::string expected = c.fault;
        if (expected.starts_with('$')) expected.replace(0, 1, Folder());
        ASSERT_TRUE(fault.has_value());
        EXPECT_TRUE(fault->ends_with(expected)) << *fault;
    }
}

}  // namespace
