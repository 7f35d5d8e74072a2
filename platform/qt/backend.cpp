// The portable backend: Qt's ways alone, where a program always has its display to open on.
#include "platform/backend.h"

// Nothing to check before Qt: there is no display to name or reach, and a platform plugin that
// fails to load is a broken install, which Qt itself reports.
constinit const TBackend backend{};
