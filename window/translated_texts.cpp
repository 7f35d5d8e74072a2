// The rules' Russian texts in the player's language, where the installed catalogue has them.
#include "window/translated_texts.h"

#include <QCoreApplication>

#include "platform/desktop/translations.h"

const char* const ReportSource = QT_TRANSLATE_N_NOOP(
    "Report",
    "Вас заели!\r\nНо вы настреляли %n монстров!\r\n%1% ваших выстрелов достигла цели\r\n"
    "Начать заново?");

std::string TranslatedHelp(std::string_view russian) {
    // Without a translation the look-up gives the text back as it is.
    return QCoreApplication::translate("Help", std::string(russian).c_str()).toStdString();
}

std::string TranslatedReport(std::string_view russian, std::int32_t killCount,
                             std::int32_t hitPercent) {
    // The game's catalogue is asked itself: a look-up that finds nothing would still fill in
    // the kills, and the rules' own text is the one to show then.
    const std::optional<QString> translated =
        TTranslations::GameText("Report", ReportSource, killCount);
    if (!translated) return std::string(russian);
    return translated->arg(hitPercent).toStdString();
}
