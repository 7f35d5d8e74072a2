// The page's own controls as the keyboard and the mouse: what the page's script hands in reaches
// Qt as the browser's keys and mouse do, and through the windows' handlers the rules.
#pragma once

// From now on the page's script can press and release keys, `Module.pageKey(code, pressed)` with
// the browser's names of keys ("KeyW", "Space", "F1" ...), and move, press and release the left
// mouse button, `Module.pagePointer(kind, x, y)` with "move", "press" or "release" at a point of
// the field in its own pixels. Both reach Qt at once, as the browser's own events do, so that a
// box opened by them waits inside the call as it waits inside the browser's events.
void OfferPageInput();
