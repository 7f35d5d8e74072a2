// The caption, the help box and the report in the language of the desktop, the boxes' buttons
// and the keys that answer them, and Russian texts when the catalogue is unusable.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QKeySequence>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "game/game.h"
#include "game_window.h"
#include "modal_box.h"
#include "platform/dialogs.h"
#include "platform/desktop/translations.h"
#include "platform/vocabulary.h"
#include "pixels.h"
#include "shown_picture.h"
#include "window/translated_texts.h"

// Texts in failure messages as texts.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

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

// The report after `kills` of `shots`, as the box shows it.
struct TReportCase {
    std::int32_t kills, shots;
    const char* text;
};

// What one language shows; box texts end their lines with LF, as the boxes show them.
struct TLanguage {
    const char* name;
    const char* caption;
    const char* helpCaption;
    const char* help;
    std::vector<TReportCase> reports;  // one at least for each plural form
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

const TLanguage Russian{
    "ru", "Пародия на Гримпекс", "Справка",
    "Круглые монстры идут с краёв поля волнами, и волны растут.\n"
    "Стреляйте, пока они не добрались до вас: касание съедает.\n"
    "Мышь целится, левая кнопка стреляет, в магазине 12 патронов.\n"
    "\n"
    "=====Клавиши:=====\n"
    "WASD - движение\n"
    "ДЕРЖАТЬ пробел- перезарядка\n"
    "Escape,P- пауза",
    {{0, 0, "Вас заели!\nНо вы настреляли 0 монстров!\n0% ваших выстрелов достигла цели\nНачать заново?"},
     {1, 8, "Вас заели!\nНо вы настреляли 1 монстров!\n12% ваших выстрелов достигла цели\nНачать заново?"},
     {2, 3, "Вас заели!\nНо вы настреляли 2 монстров!\n67% ваших выстрелов достигла цели\nНачать заново?"},
     {5, 5, "Вас заели!\nНо вы настреляли 5 монстров!\n100% ваших выстрелов достигла цели\nНачать заново?"},
     {21, 40, "Вас заели!\nНо вы настреляли 21 монстров!\n52% ваших выстрелов достигла цели\nНачать заново?"}}};

// The languages of the table's desktops: English, and a sample of the others with a language of
// every plural kind and script, one of them written right to left.
const TLanguage Languages[] = {
    Russian,
    {"en", "Circle Shooter", "Help",
     "Round monsters come in from the edges of the field in waves, and the waves grow.\n"
     "Shoot them before they reach you: a touch eats you.\n"
     "The mouse aims, the left button fires, the magazine holds 12 rounds.\n"
     "\n"
     "=====Keys:=====\n"
     "WASD - walking\n"
     "HOLD space- reloading\n"
     "Escape,P- pause",
     {{0, 0, "You have been eaten!\nBut you shot 0 monsters!\n0% of your shots hit the target\nStart again?"},
      {1, 8, "You have been eaten!\nBut you shot 1 monster!\n12% of your shots hit the target\nStart again?"},
      {2, 3, "You have been eaten!\nBut you shot 2 monsters!\n67% of your shots hit the target\nStart again?"},
      {5, 5, "You have been eaten!\nBut you shot 5 monsters!\n100% of your shots hit the target\nStart again?"},
      {21, 40, "You have been eaten!\nBut you shot 21 monsters!\n52% of your shots hit the target\nStart again?"}}},
    {"de", "Circle Shooter", "Hilfe",
     "Runde Monster kommen in Wellen von den Rändern des Feldes, und die Wellen wachsen.\n"
     "Schieß sie ab, bevor sie dich erreichen: Eine Berührung, und du wirst gefressen.\n"
     "Die Maus zielt, die linke Taste schießt, das Magazin fasst 12 Patronen.\n"
     "\n"
     "=====Tasten:=====\n"
     "WASD - laufen\n"
     "Leertaste HALTEN- nachladen\n"
     "Escape,P- Pause",
     {{1, 8, "Du wurdest gefressen!\nAber du hast 1 Monster erlegt!\n12% deiner Schüsse haben getroffen\nNoch einmal spielen?"},
      {0, 0, "Du wurdest gefressen!\nAber du hast 0 Monster erlegt!\n0% deiner Schüsse haben getroffen\nNoch einmal spielen?"}}},
    {"pl", "Circle Shooter", "Pomoc",
     "Okrągłe potwory nadchodzą falami od krawędzi pola, a fale rosną.\n"
     "Strzelaj, zanim cię dopadną: jeden dotyk i zostajesz pożarty.\n"
     "Mysz celuje, lewy przycisk strzela, magazynek mieści 12 naboi.\n"
     "\n"
     "=====Klawisze:=====\n"
     "WASD - ruch\n"
     "PRZYTRZYMAJ spację- przeładowanie\n"
     "Escape,P- pauza",
     {{1, 8, "Pożarto cię!\nAle na koncie masz 1 potwora!\n12% twoich strzałów trafiło w cel\nZacząć od nowa?"},
      {2, 3, "Pożarto cię!\nAle na koncie masz 2 potwory!\n67% twoich strzałów trafiło w cel\nZacząć od nowa?"},
      {22, 25, "Pożarto cię!\nAle na koncie masz 22 potwory!\n88% twoich strzałów trafiło w cel\nZacząć od nowa?"},
      {5, 5, "Pożarto cię!\nAle na koncie masz 5 potworów!\n100% twoich strzałów trafiło w cel\nZacząć od nowa?"},
      {12, 16, "Pożarto cię!\nAle na koncie masz 12 potworów!\n75% twoich strzałów trafiło w cel\nZacząć od nowa?"},
      {21, 40, "Pożarto cię!\nAle na koncie masz 21 potworów!\n52% twoich strzałów trafiło w cel\nZacząć od nowa?"}}},
    {"ja", "サークルシューター", "ヘルプ",
     "丸いモンスターがフィールドの端から波のように押し寄せ、波はだんだん大きくなります。\n"
     "たどり着かれる前に撃ちましょう。触れられると食べられてしまいます。\n"
     "マウスで狙い、左ボタンで撃ちます。マガジンには12発入ります。\n"
     "\n"
     "=====キー:=====\n"
     "WASD - 移動\n"
     "スペースを長押し- リロード\n"
     "Escape,P- ポーズ",
     {{1, 8, "食べられてしまいました！\nでも、モンスターを1体倒しました！\n命中率は12%でした\nもう一度プレイしますか？"},
      {21, 40, "食べられてしまいました！\nでも、モンスターを21体倒しました！\n命中率は52%でした\nもう一度プレイしますか？"}}},
    {"zh_CN", "圆圈射手", "帮助",
     "圆形怪物从场地边缘一波波涌来，而且一波比一波大。\n"
     "在它们碰到你之前开枪：一碰就会被吃掉。\n"
     "鼠标瞄准，左键射击，弹匣可装12发子弹。\n"
     "\n"
     "=====按键:=====\n"
     "WASD - 移动\n"
     "按住空格键- 换弹\n"
     "Escape,P- 暂停",
     {{1, 8, "你被吃掉了！\n但你击败了1个怪物！\n你的射击命中率为12%\n重新开始吗？"},
      {5, 5, "你被吃掉了！\n但你击败了5个怪物！\n你的射击命中率为100%\n重新开始吗？"}}},
    {"ar", "رامي الدوائر", "مساعدة",
     "تأتي وحوش مستديرة من أطراف الساحة في موجات، والموجات تكبر.\n"
     "أطلق النار عليها قبل أن تصل إليك: لمسة واحدة تلتهمك.\n"
     "الفأرة تصوب، والزر الأيسر يطلق النار، ويتسع المخزن لـ 12 طلقة.\n"
     "\n"
     "=====المفاتيح:=====\n"
     "WASD - المشي\n"
     "الضغط المستمر على المسافة- إعادة التعبئة\n"
     "Escape,P- إيقاف مؤقت",
     {{0, 0, "لقد التهمتك الوحوش!\nلكنك أسقطت 0 وحوش!\n0% من طلقاتك أصابت الهدف\nهل تريد البدء من جديد؟"},
      {1, 8, "لقد التهمتك الوحوش!\nلكنك أسقطت 1 وحش!\n12% من طلقاتك أصابت الهدف\nهل تريد البدء من جديد؟"},
      {2, 3, "لقد التهمتك الوحوش!\nلكنك أسقطت 2 وحشين!\n67% من طلقاتك أصابت الهدف\nهل تريد البدء من جديد؟"},
      {5, 5, "لقد التهمتك الوحوش!\nلكنك أسقطت 5 وحوش!\n100% من طلقاتك أصابت الهدف\nهل تريد البدء من جديد؟"},
      {21, 40, "لقد التهمتك الوحوش!\nلكنك أسقطت 21 وحشًا!\n52% من طلقاتك أصابت الهدف\nهل تريد البدء من جديد؟"},
      {100, 125, "لقد التهمتك الوحوش!\nلكنك أسقطت 100 وحش!\n80% من طلقاتك أصابت الهدف\nهل تريد البدء من جديد؟"}},
     Qt::RightToLeft},
};

// The language of this desktop's texts, which its row names.
const TLanguage& ExpectedLanguage() {
    const QString name = Expected("TEXTS_LANGUAGE");
    for (const TLanguage& language : Languages) {
        if (name == QString::fromLatin1(language.name)) return language;
    }
    ADD_FAILURE() << "no texts for TEXTS_LANGUAGE '" << name.toStdString() << "'";
    return Russian;
}

// The catalogues installed before the window exists, as the program does it.
struct TInstalledCatalogues {
    explicit TInstalledCatalogues(const QString& folder) : translations("circle-shooter", folder) {}
    TTranslations translations;
};

// The window with the built catalogues, in the desktop language of this run.
class DesktopLanguage : public TInstalledCatalogues, public GameWindow {
protected:
    DesktopLanguage() : TInstalledCatalogues(QString::fromLatin1(BuiltInCatalogues)) {}
    const TLanguage& expected = ExpectedLanguage();
    const TButtons buttons;
};

// The report the rules open when a monster catches the player after `kills` from `shots`.
struct TShownReport {
    QString text, yes, no;
    Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
    bool yesFirst = false;  // Yes before No in the box's direction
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
        const QAbstractButton* yes = box.button(QMessageBox::Yes);
        const QAbstractButton* no = box.button(QMessageBox::No);
        const bool yesLeft = yes->mapTo(&box, QPoint()).x() < no->mapTo(&box, QPoint()).x();
        shown = {box.text(), yes->text(), no->text(), box.layoutDirection(),
                 yesLeft == (box.layoutDirection() == Qt::LeftToRight)};
        box.button(QMessageBox::Yes)->click();
    });
    form.Timer2Timer();
    return shown;
}

TEST_F(DesktopLanguage, CaptionAndHelpBox) {
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(expected.caption));
    QString caption, text, ok;
    WhenBoxOpens([&](QMessageBox& box) {
        caption = box.windowTitle();
        text = box.text();
        ok = box.button(QMessageBox::Ok)->text();
        box.button(QMessageBox::Ok)->click();
    });
    QTest::keyClick(window, Qt::Key_F1);
    EXPECT_EQ(caption, QString::fromUtf8(expected.helpCaption));
    EXPECT_EQ(text, QString::fromUtf8(expected.help));
    EXPECT_EQ(ok, buttons.ok);
}

// The report in the language's words for every plural form, its buttons, and their order in the
// language's direction: Yes comes first, on the right where the language is written right to left.
TEST_F(DesktopLanguage, ReportWithItsNumbersAndButtons) {
    for (const TReportCase& c : expected.reports) {
        SCOPED_TRACE(c.kills);
        const TShownReport shown = CatchPlayer(*form, c.kills, c.shots);
        EXPECT_EQ(shown.text, QString::fromUtf8(c.text));
        EXPECT_EQ(shown.yes, buttons.yes);
        EXPECT_EQ(shown.no, buttons.no);
        EXPECT_EQ(shown.direction, expected.direction);
        EXPECT_TRUE(shown.yesFirst);
    }
}

// The catalogues know the report by the rules' own words.
TEST(ReportSource, IsTheRulesRussian) {
    for (const TReportCase& c : Russian.reports) {
        SCOPED_TRACE(c.kills);
        const QString filled = QString::fromUtf8(ReportSource)
                                   .replace(QStringLiteral("%n"), QString::number(c.kills))
                                   .arg(c.shots == 0 ? 0 : static_cast<int>(std::nearbyint(100.0 * c.kills / c.shots)))
                                   .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(filled, QString::fromUtf8(c.text));
    }
}

// The field is the game's own drawing in every language: the magazine on the left, the kill count
// on the right, whichever way the language runs.
TEST_F(DesktopLanguage, TheFieldIsNotMirrored) {
    EXPECT_EQ(form->layoutDirection(), expected.direction);
    EXPECT_TRUE(QTest::qWaitFor([&] { return FromPixel(ShownPicture(*form).pixel(7, 20)) == clYellow; }, 2000))
        << "no magazine at the top left";
    EXPECT_EQ(FromPixel(ShownPicture(*form).pixel(FieldWidth - 1 - 7, 20)), clWhite);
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

// Russian needs no catalogue of its own: where it comes first, English is not taken instead; and
// a desktop of another language that has no catalogue here gets the Russian texts.
TEST_F(WithoutRussianCatalogue, TheTextsKeepTheDesktopsLanguage) {
    const bool english = std::string_view(ExpectedLanguage().name) == "en";
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(english ? Languages[1].caption : Russian.caption));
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

// On every desktop of the table, English ones included, the game then starts in Russian, left to
// right, with the buttons of the table on a Russian desktop and Qt's own English ones elsewhere.
TEST_F(UnusableCatalogue, LeavesTheGameRussian) {
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(Russian.caption));
    const TShownReport shown = CatchPlayer(*form, 1, 8);
    EXPECT_EQ(shown.text, QString::fromUtf8(Russian.reports[1].text));
    const bool russian = std::string_view(ExpectedLanguage().name) == "ru";
    EXPECT_EQ(shown.yes, russian ? TButtons().yes : QStringLiteral("&Yes"));
    EXPECT_EQ(shown.direction, Qt::LeftToRight);
    EXPECT_EQ(QString::fromStdString(TranslatedHelp(HelpText)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
              QString::fromUtf8(Russian.help));
}

}  // namespace
