// Whoever serves the rules: the window's services, the random source and the recorder of their
// input, installed together as one host.
#pragma once

class TWindowServices;
class TRandomSource;
class TInputRecorder;

struct TRulesHost {
    TWindowServices* services = nullptr;  // none: a rule that asks for them ends the program
    TRandomSource* random = nullptr;      // none: the program's own generator
    TInputRecorder* recorder = nullptr;   // none: the input goes unrecorded
};

namespace rules_host {
// The host installed now; its random source is never none: the program's own stands in.
extern TRulesHost installed;
// Replaces the whole host with no scope to give it back: only for whoever stands before a window
// inside the window's own scope, which gives back the host from before the window when it goes.
void Install(const TRulesHost& host);
}  // namespace rules_host

// The host that serves the rules now.
inline const TRulesHost& RulesHost() { return rules_host::installed; }

// Installs a host for as long as it lives, then gives back the one it replaced: scopes nest, the
// last one made ends first.
class TRulesHostScope {
public:
    explicit TRulesHostScope(const TRulesHost& host) : replaced_(rules_host::installed) {
        rules_host::Install(host);
    }
    ~TRulesHostScope() { rules_host::Install(replaced_); }
    TRulesHostScope(const TRulesHostScope&) = delete;
    TRulesHostScope& operator=(const TRulesHostScope&) = delete;

private:
    TRulesHost replaced_;
};
