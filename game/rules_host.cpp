// The one host that serves the rules.
#include "game/rules_host.h"

#include "game/random.h"

TRulesHost rules_host::installed{.random = &ProgramRandomSource()};

void rules_host::Install(const TRulesHost& host) {
    installed = host;
    if (installed.random == nullptr) installed.random = &ProgramRandomSource();
}
