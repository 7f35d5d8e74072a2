// The backend of a web page: the fonts a browser lacks built in, the page fitted to the game, the
// pictures on a canvas of the game's own, and the end of the game shown on the page; Qt's alarm,
// keys and start as on any system.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include "platform/backend.h"
#include "platform/web/page.h"
#include "platform/web/page_input.h"
#include "platform/web/presenter.h"

namespace {

QtMessageHandler qtHandler = nullptr;

// Qt 6.4's clipboard on the web says so on the console at every copy, a word left over from its
// making; the page's console stays for what matters.
void LeaveOutCopyChatter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text == QLatin1String("copy succeeeded")) return;
    qtHandler(type, context, text);
}

// A browser marks a held key's repeats as a desktop does, and a page has no window to close
// while a box is open. The browser has none of the fonts the game draws with: they come with the
// game, and DejaVu Sans also stands for Qt's own choice on the web, Bitstream Vera Sans (whose
// letters DejaVu's are), which the page leaves out, with WenQuanYi Micro Hei for the characters
// of Chinese, Japanese and Korean, which DejaVu lacks. The page's own controls play as keys and
// the mouse do.
void SetUpPage(QApplication& application) {
    QFont::insertSubstitutions(QStringLiteral("Bitstream Vera Sans"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DejaVuSans.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/WenQuanYiMicroHei.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/ComicNeue-Regular.otf"));
    qtHandler = qInstallMessageHandler(LeaveOutCopyChatter);
    FitToPage(application);
    OfferPageInput();
}

}  // namespace

// A page's event loop never returns, so the end comes at the request.
constinit const TBackend backend{
    .onceApplicationMade = SetUpPage,
    .makePresenter = MakePagePresenter,
    .whenEndAsked = ShowEndOnPage,
};
