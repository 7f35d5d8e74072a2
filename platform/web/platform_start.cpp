// Qt's start of its platform on a web page, which always has its canvas to draw on.
#include "platform/desktop/platform_start.h"

// Nothing to check before Qt: the page made the canvas, and without WebAssembly or WebGL the
// page never gets as far as the program.
TPlatformStart::TPlatformStart(int /*argc*/, char** /*argv*/, std::string_view /*name*/) {}

void TPlatformStart::Started() {}
