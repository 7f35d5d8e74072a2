// Test doubles for the window services and the random generator, and the fixture using them.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/game.h"
#include "game/random.h"
#include "game/rules_host.h"
#include "game/window_services.h"

// A window that records what the rules asked of it and answers reports from a script.
class TFakeWindow final : public TWindowServices {
public:
    void SetSimulationTimer(bool enabled) override { timerOn = enabled; }
    std::int32_t TickLength() const override { return tickLength; }
    TReportAnswer ShowReport(std::string_view text, std::int32_t killCount,
                             std::int32_t hitPercent) override;
    void ShowHelp(std::string_view caption, std::string_view text) override;
    void EndProgram() override { endRequested = true; }

    bool timerOn = true;
    std::int32_t tickLength = 20;
    std::deque<TReportAnswer> answers;    // one per report; a report beyond them is a failure
    std::function<void()> whileReportOpen;  // runs inside the modal report
    std::vector<std::string> reports;
    std::vector<std::pair<std::int32_t, std::int32_t>> reportNumbers;  // kills, per cent of hits
    std::vector<std::string> helpBoxes;   // caption, then text, per box
    bool endRequested = false;
};

// A generator that plays back a script of draws and records the bound of every draw made.
class TScriptedRandom final : public TRandomSource {
public:
    std::int32_t Next(std::int32_t n) override;
    void Randomize() override { ++randomizations; }

    void Script(std::initializer_list<std::int32_t> draws) { script.insert(script.end(), draws); }

    std::deque<std::int32_t> script;
    std::optional<std::int32_t> whenScriptEnds;  // the draw once the script is used up
    std::vector<std::int32_t> bounds;            // n of every draw, in order
    int randomizations = 0;
};

// Names each case of a parameterised test after its `what`.
struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& param) const {
        std::string name = param.param.what;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    }
};

// A fresh game with both doubles installed.
class GameTest : public testing::Test {
protected:
    void SetUp() override;

    // Puts entries straight into the pools, as a tick would have left them.
    static Tmonster& AddMonster(double x, double y, std::int32_t radius,
                                std::int32_t dx = 0, std::int32_t dy = 1, double speed = 3.0);
    static Tbullet& AddBullet(double x, double y, std::int32_t vx = 0, std::int32_t vy = 0,
                              std::int32_t age = 0);
    void Ticks(int count);

    TFakeWindow window;
    TScriptedRandom random;
    TRulesHostScope host{{.services = &window, .random = &random}};
};
