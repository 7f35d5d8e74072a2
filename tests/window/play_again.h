// The game window's own services, except that a report is answered Yes at once, without a box.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/window_services.h"
#include "window/form1.h"

// A caught player starts a new game, as a player pressing Yes would, and play goes on; the box
// itself is a dialog, which may allocate and would wait for an answer.
class TPlayAgain final : public TWindowServices {
public:
    explicit TPlayAgain(TForm1& form) : form_(form) {}
    void SetSimulationTimer(bool enabled) override { form_.SetSimulationTimer(enabled); }
    std::int32_t TickLength() const override { return form_.TickLength(); }
    TReportAnswer ShowReport(std::string_view, std::int32_t, std::int32_t) override {
        ++reports;
        return TReportAnswer::Yes;
    }
    void ShowHelp(std::string_view caption, std::string_view text) override {
        form_.ShowHelp(caption, text);
    }
    void EndProgram() override { form_.EndProgram(); }

    int reports = 0;  // answered so far

private:
    TForm1& form_;
};
