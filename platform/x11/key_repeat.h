// How a held key repeats on X11: as presses only, which is what the game's key table expects.
#pragma once

class QGuiApplication;

// X11 repeats a held key as pairs of release and press unless the program asks for presses
// only. Qt marks such a pair as a repeat only when both have reached it together, which often
// fails, and a stray release ends a reload. Asks the X server for presses only; on any other
// platform it does nothing.
void RepeatHeldKeysAsPressesOnly(QGuiApplication& application);
