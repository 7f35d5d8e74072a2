// The caption, the help box and the report in the language of the desktop, the boxes' buttons
// and the keys that answer them, and Russian texts when the catalogue is unusable.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QKeySequence>
#include <QTemporaryDir>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "game/game.h"
#include "game_window.h"
#include "modal_box.h"
#include "platform/dialogs.h"
#include "platform/desktop/translations.h"
#include "window/translated_texts.h"

// Texts in failure messages as texts.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

bool EnglishExpected() {
    const QByteArray language = qgetenv("TEXTS_LANGUAGE");
    EXPECT_TRUE(language == "en" || language == "ru") << "TEXTS_LANGUAGE is '" << language.constData() << "'";
    return language == "en";
}

// A setting of the desktop's row in the table (CMakeLists.txt beside this file).
QString Expected(const char* variable) {
    const QString value = qEnvironmentVariable(variable);
    EXPECT_FALSE(value.isEmpty()) << variable << " is not set";
    return value;
}

// The keys a row names for a button, each as QKeySequence names it.
std::vector<QKeyCombination> ExpectedKeys(const char* variable) {
    std::vector<QKeyCombination> keys;
    for (const QString& name : Expected(variable).split(' ', Qt::SkipEmptyParts)) {
        const QKeySequence key = QKeySequence::fromString(name);
        EXPECT_EQ(key.count(), 1) << variable << " names '" << name.toStdString() << "'";
        keys.push_back(key[0]);
    }
    return keys;
}

// The buttons of the boxes on this desktop.
struct TButtons {
    QString yes = Expected("YES"), no = Expected("NO"), ok = Expected("OK");
};

// What one language shows; box texts end their lines with LF, as the boxes show them.
struct TTexts {
    QString caption, helpCaption, help;
};

const TTexts Russian{
    QStringLiteral("Пародия на Гримпекс"),
    QStringLiteral("Справка"),
    QStringLiteral("Круглые монстры идут с краёв поля волнами, и волны растут.\n"
                   "Стреляйте, пока они не добрались до вас: касание съедает.\n"
                   "Мышь целится, левая кнопка стреляет, в магазине 12 патронов.\n"
                   "\n"
                   "=====Клавиши:=====\n"
                   "WASD - движение\n"
                   "ДЕРЖАТЬ пробел- перезарядка\n"
                   "Escape,P- пауза")};

const TTexts English{
    QStringLiteral("Circle Shooter"),
    QStringLiteral("Help"),
    QStringLiteral("Round monsters come in from the edges of the field in waves, and the waves grow.\n"
                   "Shoot them before they reach you: a touch eats you.\n"
                   "The mouse aims, the left button fires, the magazine holds 12 rounds.\n"
                   "\n"
                   "=====Keys:=====\n"
                   "WASD - walking\n"
                   "HOLD space- reloading\n"
                   "Escape,P- pause")};

struct TReportCase {
    std::int32_t kills, shots, percent;
    const char* russian;
    const char* english;
};

const TReportCase ReportCases[] = {
    {0, 0, 0, "Вас заели!\nНо вы настреляли 0 монстров!\n0% ваших выстрелов достигла цели\nНачать заново?",
     "You have been eaten!\nBut you shot 0 monsters!\n0% of your shots hit the target\nStart again?"},
    {1, 8, 12, "Вас заели!\nНо вы настреляли 1 монстров!\n12% ваших выстрелов достигла цели\nНачать заново?",
     "You have been eaten!\nBut you shot 1 monster!\n12% of your shots hit the target\nStart again?"},
    {2, 3, 67, "Вас заели!\nНо вы настреляли 2 монстров!\n67% ваших выстрелов достигла цели\nНачать заново?",
     "You have been eaten!\nBut you shot 2 monsters!\n67% of your shots hit the target\nStart again?"},
    {5, 5, 100, "Вас заели!\nНо вы настреляли 5 монстров!\n100% ваших выстрелов достигла цели\nНачать заново?",
     "You have been eaten!\nBut you shot 5 monsters!\n100% of your shots hit the target\nStart again?"},
    {21, 40, 52, "Вас заели!\nНо вы настреляли 21 монстров!\n52% ваших выстрелов достигла цели\nНачать заново?",
     "You have been eaten!\nBut you shot 21 monsters!\n52% of your shots hit the target\nStart again?"},
};

// The catalogues installed before the window exists, as the program does it.
struct TInstalledCatalogues {
    explicit TInstalledCatalogues(const QString& folder) : translations("circle-shooter", folder) {}
    TTranslations translations;
};

// The window with the built catalogues, in the desktop language of this run.
class DesktopLanguage : public TInstalledCatalogues, public GameWindow {
protected:
    DesktopLanguage() : TInstalledCatalogues(QString::fromLatin1(BuiltInCatalogues)) {}
    const bool english = EnglishExpected();
    const TTexts& expected = english ? English : Russian;
    const TButtons buttons;
};

// The report the rules open when a monster catches the player after `kills` from `shots`.
struct TShownReport {
    QString text, yes, no;
};
TShownReport CatchPlayer(TForm1& form, std::int32_t killCount, std::int32_t shotCount) {
    SetUpGame();
    kills = killCount;
    shots = shotCount;
    monsterCount = 1;
    monsters[1] = Tmonster{.dx = 0, .dy = 15, .radius = 10, .speed = 3, .x = player.x,
                           .y = player.y, .color = clRed};
    TShownReport shown;
    WhenBoxOpens([&](QMessageBox& box) {
        shown = {box.text(), box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text()};
        box.button(QMessageBox::Yes)->click();
    });
    form.Timer2Timer();
    return shown;
}

TEST_F(DesktopLanguage, CaptionAndHelpBox) {
    EXPECT_EQ(form->windowTitle(), expected.caption);
    QString caption, text, ok;
    WhenBoxOpens([&](QMessageBox& box) {
        caption = box.windowTitle();
        text = box.text();
        ok = box.button(QMessageBox::Ok)->text();
        box.button(QMessageBox::Ok)->click();
    });
    QTest::keyClick(window, Qt::Key_F1);
    EXPECT_EQ(caption, expected.helpCaption);
    EXPECT_EQ(text, expected.help);
    EXPECT_EQ(ok, buttons.ok);
}

TEST_F(DesktopLanguage, ReportWithItsNumbersAndButtons) {
    for (const TReportCase& c : ReportCases) {
        SCOPED_TRACE(c.kills);
        const TShownReport shown = CatchPlayer(*form, c.kills, c.shots);
        EXPECT_EQ(shown.text, QString::fromUtf8(english ? c.english : c.russian));
        EXPECT_EQ(shown.yes, buttons.yes);
        EXPECT_EQ(shown.no, buttons.no);
        // The catalogues know the report by the rules' own words.
        const QString filled = QString::fromUtf8(ReportSource)
                                   .replace(QStringLiteral("%n"), QString::number(c.kills))
                                   .arg(c.percent)
                                   .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(filled, QString::fromUtf8(c.russian));
    }
}

// Presses `key` in the open box, where the keyboard's focus is, as a player types it. Keys reach
// only the active window, and a button's accelerator answers only there.
void Press(QMessageBox& box, QKeyCombination key) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
    QWidget* focused = box.focusWidget() != nullptr ? box.focusWidget() : &box;
    // A letter carries its text, Cyrillic ones too, which keyClick cannot give.
    const QChar letter(static_cast<char16_t>(key.key()));
    const QString text = letter.isLetter() ? QString(letter).toLower() : QString();
    QTest::sendKeyEvent(QTest::Click, focused, key.key(), text, key.keyboardModifiers());
}

// Whether `key` closes the box that opens next; one it leaves open is closed so as not to hang.
void PressWhenBoxOpens(QKeyCombination key, bool* closed) {
    WhenBoxOpens([key, closed](QMessageBox& box) {
        Press(box, key);
        // A button clicks itself a moment later.
        *closed = QTest::qWaitFor([&] { return !box.isVisible(); }, 2000);
        if (!*closed) box.close();
    });
}

TEST_F(DesktopLanguage, TheKeysOfTheTableAnswerTheBoxes) {
    const struct {
        const char* keys;
        TModalResult answer;
    } reportCases[] = {{"YES_KEYS", TModalResult::mrYes}, {"NO_KEYS", TModalResult::mrNo}};
    for (const auto& c : reportCases) {
        for (const QKeyCombination key : ExpectedKeys(c.keys)) {
            SCOPED_TRACE(QKeySequence(key).toString().toStdString());
            bool closed = false;
            PressWhenBoxOpens(key, &closed);
            EXPECT_EQ(ShowErrorDialog(*form, "text"), c.answer);
            EXPECT_TRUE(closed);
        }
    }
    for (const QKeyCombination key : ExpectedKeys("OK_KEYS")) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        bool closed = false;
        PressWhenBoxOpens(key, &closed);
        ShowMessageBox(*form, "caption", "text");
        EXPECT_TRUE(closed) << "the help box stayed open";
    }
}

// A catalogue folder with the English catalogue only.
struct TEnglishOnlyFolder {
    TEnglishOnlyFolder() {
        EXPECT_TRUE(QFile::copy(QString::fromLatin1(BuiltInCatalogues) + QStringLiteral("/circle-shooter_en.qm"),
                                folder.filePath(QStringLiteral("circle-shooter_en.qm"))));
    }
    QTemporaryDir folder;
};

class WithoutRussianCatalogue : public TEnglishOnlyFolder, public TInstalledCatalogues, public GameWindow {
protected:
    WithoutRussianCatalogue() : TInstalledCatalogues(folder.path()) {}
};

// Russian needs no catalogue of its own: where it comes first, English is not taken instead.
TEST_F(WithoutRussianCatalogue, TheTextsKeepTheDesktopsLanguage) {
    EXPECT_EQ(form->windowTitle(), EnglishExpected() ? English.caption : Russian.caption);
}

// A catalogue folder whose English catalogue is not one.
struct TBrokenFolder {
    TBrokenFolder() {
        QFile catalogue(folder.filePath(QStringLiteral("circle-shooter_en.qm")));
        EXPECT_TRUE(catalogue.open(QIODevice::WriteOnly));
        catalogue.write("not a catalogue");
    }
    QTemporaryDir folder;
};

class UnusableCatalogue : public TBrokenFolder, public TInstalledCatalogues, public GameWindow {
protected:
    UnusableCatalogue() : TInstalledCatalogues(folder.path()) {}
};

// On every desktop of the table, English ones included, the game then starts in Russian, with the
// buttons of the table: English where the desktop's language is not Russian.
TEST_F(UnusableCatalogue, LeavesTheGameRussian) {
    EXPECT_EQ(form->windowTitle(), Russian.caption);
    const TShownReport shown = CatchPlayer(*form, 1, 8);
    EXPECT_EQ(shown.text, QString::fromUtf8(ReportCases[1].russian));
    EXPECT_EQ(shown.yes, TButtons().yes);
    EXPECT_EQ(QString::fromStdString(TranslatedHelp(HelpText)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
              Russian.help);
}

}  // namespace
