// Test doubles for the window services and the random generator.
#include "fakes.h"

TReportAnswer TFakeWindow::ShowReport(std::string_view text, std::int32_t killCount,
                                      std::int32_t hitPercent) {
    reports.emplace_back(text);
    reportNumbers.emplace_back(killCount, hitPercent);
    // Runs once the report is recorded but before an answer is taken, so the callback can still
    // queue the answer.
    if (whileReportOpen) whileReportOpen();
    // The failure does not stop the test, so the rules still get an answer, one that starts no new
    // game.
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected report: " << text;
        return TReportAnswer::Closed;
    }
    const TReportAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

void TFakeWindow::ShowHelp(std::string_view caption, std::string_view text) {
    helpBoxes.emplace_back(caption);
    helpBoxes.emplace_back(text);
}

std::int32_t TScriptedRandom::Next(std::int32_t n) {
    bounds.push_back(n);
    std::int32_t draw = 0;
    if (!script.empty()) {
        draw = script.front();
        script.pop_front();
    } else if (whenScriptEnds) {
        draw = *whenScriptEnds;
    } else {
        ADD_FAILURE() << "unscripted draw of RandomInt(" << n << ")";
    }
    // The bound is exclusive: a draw of 1 passes for n = 2 but fails for n = 1, and is returned
    // either way.
    EXPECT_TRUE(draw >= 0 && draw < n) << "scripted draw " << draw << " for RandomInt(" << n << ")";
    return draw;
}

void GameTest::SetUp() { SetUpGame(); }

Tmonster& GameTest::AddMonster(double x, double y, std::int32_t radius, std::int32_t dx,
                               std::int32_t dy, double speed) {
    // Slots count from 1, so the first monster fills monsters[1]. The reference is to the slot,
    // which may hold another monster after a deletion.
    Tmonster& m = monsters[++monsterCount];
    m = Tmonster{.dx = dx, .dy = dy, .radius = radius, .speed = speed, .x = x, .y = y,
                 .color = clRed};
    return m;
}

Tbullet& GameTest::AddBullet(double x, double y, std::int32_t vx, std::int32_t vy,
                             std::int32_t age) {
    Tbullet& b = bullets[++bulletCount];
    b = Tbullet{.age = age, .x = x, .y = y, .vx = vx, .vy = vy};
    return b;
}

void GameTest::Ticks(int count) {
    // Ticks run even when a report has switched the window's timer off.
    for (int i = 0; i < count; ++i) SimulationTick();
}
