// The one host that serves the rules, and the replacement of each of its parts.
#include "game/rules_host.h"

#include "game/input.h"
#include "game/random.h"
#include "game/window_services.h"

TRulesHost rules_host::installed{.random = &ProgramRandomSource()};

void rules_host::Install(const TRulesHost& host) {
    installed = host;
    SetRandomSource(host.random);
}

void SetWindowServices(TWindowServices* services) { rules_host::installed.services = services; }

void SetRandomSource(TRandomSource* source) {
    rules_host::installed.random = source != nullptr ? source : &ProgramRandomSource();
}

void SetInputRecorder(TInputRecorder* recorder) { rules_host::installed.recorder = recorder; }
