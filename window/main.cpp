// The program: its command line, the game state and its drawing buffer, then the application with
// its window.
#include "game/game.h"
#include "platform/application.h"
#include "window/command_line.h"
#include "window/form1.h"
#include "window/scene.h"

int main(int argc, char** argv) {
    // Help, version and mistakes need no display, so they come before anything of the window.
    if (const std::optional<int> status = HandleCommandLine(argc, argv)) return *status;
    SetUpGame();
    CreateBuffer();
    TApplication application(argc, argv, "circle-shooter");
    application.CreateForm(Form1);
    const int status = application.Run();  // the window is gone when it returns
    // Before the application goes: the buffer's texts hold fonts of the application.
    ReleaseBuffer();
    return status;
}
