// The game window as the program makes it, shown on the offscreen platform, for tests to drive.
#include "game_window.h"

#include <QTest>

#include "game/game.h"
#include "window/scene.h"

GameWindow::GameWindow() {
    SetUpGame();
    CreateBuffer();
    form = std::make_unique<TForm1>();
    Form1 = form.get();
    form->FormCreate();
    form->show();
    form->activateWindow();  // without a window manager on X11, nobody else gives it the focus
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    window = form->windowHandle();
}

GameWindow::~GameWindow() {
    form.reset();
    Form1 = nullptr;
    ReleaseBuffer();
}
