// Which command lines and environments name a display to open the window on.
#include <gtest/gtest.h>

#include <QByteArray>
#include <map>
#include <string>
#include <vector>

#include "platform/desktop/display.h"

namespace {

const char* const displayVariables[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY",
                                        "WAYLAND_SOCKET"};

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

struct TDisplayCase {
    const char* what;
    std::map<std::string, std::string> environment;
    std::vector<std::string> arguments;  // after the program's name
    bool named;
};

TEST(DisplayNamed, ByTheEnvironmentOrQtsPlatformOption) {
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
        {"another option", {}, {"--version"}, false},
    };
    for (const TDisplayCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TDisplayEnvironment environment(c.environment);
        std::vector<std::string> words{"circle-shooter"};
        words.insert(words.end(), c.arguments.begin(), c.arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        EXPECT_EQ(DisplayNamed(static_cast<int>(words.size()), argv.data()), c.named);
    }
}

}  // namespace
