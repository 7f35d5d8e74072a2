// What the rules need from the game window, as an interface that tests replace with a fake.
#pragma once

#include <cstdint>
#include <string_view>

enum class TReportAnswer { Yes, No, Closed };

class TWindowServices {
public:
    virtual ~TWindowServices() = default;
    // Switches the simulation timer; switching to the state it already has does nothing.
    virtual void SetSimulationTimer(bool enabled) = 0;
    // The simulation timer's configured interval in milliseconds: the tick's dt.
    virtual std::int32_t TickLength() const = 0;
    // The modal end-of-game report with Yes and No; the text is UTF-8 with CR LF line breaks.
    // The kills and the share of rounds that hit, in per cent, are the numbers in it, for a
    // window that words the report in another language.
    virtual TReportAnswer ShowReport(std::string_view text, std::int32_t killCount,
                                     std::int32_t hitPercent) = 0;
    // The modal help box with one OK button; the texts are marked translatable under "Help".
    virtual void ShowHelp(std::string_view caption, std::string_view text) = 0;
    // Asks the application to terminate once the running event handler has returned.
    virtual void EndProgram() = 0;
};

// The services of the host that serves the rules (game/rules_host.h), installed by the window
// before the first event. Asked for while none is installed, it says so on standard error and
// aborts the program, in every build.
TWindowServices& WindowServices();
