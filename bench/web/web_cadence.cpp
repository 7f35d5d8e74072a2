// The game's window on a web page with the scripted player, each report answered Yes at once, and
// each tick told to the page (window.circleShooterTicks), for the browser benchmark's count.
#include <emscripten/val.h>

#include "busy_play.h"
#include "game/game.h"
#include "game/rules_host.h"
#include "platform/application.h"
#include "play_again.h"
#include "window/form1.h"
#include "window/scene.h"

int main(int argc, char** argv) {
    SetUpGame();
    CreateBuffer();
    TApplication application(argc, argv, "circle-shooter");
    application.CreateForm(Form1);
    // Kept beyond main's end: a page's event loop goes on after Run has started it.
    static TPlayAgain playAgain(*Form1);
    // Inside the window's scope, which gives the rules back when the window goes.
    rules_host::Install({.services = &playAgain, .random = RulesHost().random, .recorder = RulesHost().recorder});
    Form1->Timer2.OnTimer = [tick = std::move(Form1->Timer2.OnTimer), n = std::int64_t{0}]() mutable {
        GiveBusyInput(n++);
        tick();
        emscripten::val::global("window").set("circleShooterTicks", static_cast<double>(n));
    };
    return application.Run();
}
