// Which of Qt's scale settings ask for a pixel ratio the game can hold.
#include <gtest/gtest.h>

#include <QByteArray>
#include <map>
#include <optional>
#include <string>

#include "platform/desktop/scale.h"
#include "scoped_environment.h"

namespace {

// Checks which values of Qt's three scale variables ScaleSettingFault accepts and what it says of
// the rest. Every case names all three variables to TScopedEnvironment, so settings of the machine
// running the tests cannot leak in, and they are put back when the scope ends. An accepted value
// gives nullopt, a refused one a message that begins with the setting.
const char* const scaleVariables[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"};

struct TScaleCase {
    const char* variable;
    const char* value;
    bool held;
};

TEST(ScaleSettingFault, ARatioOutsideHalfToFourOrNoNumberIsSaidWithTheSetting) {
    // Both ends of the range are accepted: 0.5 and 4 pass, 0.49 and 4.01 do not. The font limits
    // are the same ratios over 96 dots per inch: 48 / 96 = 0.5 and 384 / 96 = 4. In a list of
    // screens one bad entry refuses the whole setting, while a trailing semicolon does no harm.
    const TScaleCase cases[] = {
        {"QT_SCALE_FACTOR", "", true},
        {"QT_SCALE_FACTOR", "0.5", true},
        {"QT_SCALE_FACTOR", " 1.5 ", true},
        {"QT_SCALE_FACTOR", "4", true},
        {"QT_SCALE_FACTOR", "0.49", false},
        {"QT_SCALE_FACTOR", "4.01", false},
        {"QT_SCALE_FACTOR", "-1", false},
        {"QT_SCALE_FACTOR", "0", false},
        {"QT_SCALE_FACTOR", "nan", false},
        {"QT_SCALE_FACTOR", "inf", false},
        {"QT_SCALE_FACTOR", "1e308", false},
        {"QT_SCALE_FACTOR", "two", false},
        {"QT_SCREEN_SCALE_FACTORS", "2", true},
        {"QT_SCREEN_SCALE_FACTORS", "2;1.5", true},
        {"QT_SCREEN_SCALE_FACTORS", "DP-1=2;HDMI-1=1;", true},
        {"QT_SCREEN_SCALE_FACTORS", "2;1e308", false},
        {"QT_SCREEN_SCALE_FACTORS", "DP-1=2;HDMI-1=1e308", false},
        {"QT_SCREEN_SCALE_FACTORS", "DP-1=", false},
        {"QT_SCREEN_SCALE_FACTORS", "DP-1=-2", false},
        {"QT_FONT_DPI", "192", true},
        {"QT_FONT_DPI", "48", true},
        {"QT_FONT_DPI", "0x180", true},  // 384, read in any base as Qt reads it
        {"QT_FONT_DPI", "47", false},
        {"QT_FONT_DPI", "385", false},
        {"QT_FONT_DPI", "100000", false},
        {"QT_FONT_DPI", "96.5", false},
    };
    for (const TScaleCase& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        const TScopedEnvironment environment(scaleVariables, {{c.variable, c.value}});
        const std::optional<std::string> fault = ScaleSettingFault();
        if (c.held) {
            EXPECT_EQ(fault, std::nullopt) << fault.value_or("");
            continue;
        }
        // Fatal, because the check below dereferences the optional.
        ASSERT_TRUE(fault.has_value());
        // The setting as it stands in the environment, so that the player can find it.
        EXPECT_TRUE(fault->starts_with(std::string(c.variable) + "=" + QByteArray(c.value).trimmed().toStdString() +
                                       " asks for a pixel ratio the game cannot hold"))
            << *fault;
    }
}

TEST(ScaleSettingFault, NoneWhenNothingIsSetAndTheFirstFaultyOneOtherwise) {
    {
        const TScopedEnvironment environment(scaleVariables, {});
        EXPECT_EQ(ScaleSettingFault(), std::nullopt);
    }
    const std::map<std::string, std::string> twoSettings{{"QT_SCALE_FACTOR", "2"}, {"QT_FONT_DPI", "1000"}};
    const TScopedEnvironment environment(scaleVariables, twoSettings);
    // The factor of 2 is in range and is passed over, so the message names the font setting. Here
    // the whole text is compared, with the allowed range at its end.
    EXPECT_EQ(ScaleSettingFault(),
              "QT_FONT_DPI=1000 asks for a pixel ratio the game cannot hold: it must be a whole number between 48 and 384");
}

}  // namespace
