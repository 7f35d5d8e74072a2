// Bullets killing monsters, a monster catching the player, the report and the new game.
#include "fakes.h"
#include "fresh_game.h"

namespace {

// Places monsters and bullets by hand in a fresh game, calls CheckHits, CheckCaught or a whole
// SimulationTick, and then reads the game's globals and the fake window's records. A catch opens a
// report, so a test that expects one queues its answer in window.answers first. Closed leaves the
// game stopped, No asks for the program's end, and Yes starts a new game within the running tick.
class HitsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        random.whenScriptEnds = 1;  // monsters keep their heading, waves bring one monster
    }
};

TEST_F(HitsTest, ABulletMustLieStrictlyInsideTheRadius) {
    AddMonster(100, 100, 5);
    AddBullet(103, 104);  // distance exactly 5
    CheckHits();
    EXPECT_EQ(kills, 0);
    // Offsets of 3 and 3.99 give a distance of about 4.992, just under 5.
    AddBullet(103, 103.99);
    CheckHits();
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(monsterCount, 0);
    ASSERT_EQ(bulletCount, 1);
    EXPECT_EQ(bullets[1].y, 104.0);  // the bullet on the edge is still there
}

TEST_F(HitsTest, ABulletInsideOverlappingMonstersKillsOnlyTheLowerIndex) {
    AddMonster(100, 100, 20);
    AddMonster(105, 100, 20);
    // The bullet is 2 from the first centre and 3 from the second, so it could kill either.
    AddBullet(102, 100);
    CheckHits();
    EXPECT_EQ(kills, 1);
    ASSERT_EQ(monsterCount, 1);
    EXPECT_EQ(monsters[1].x, 105.0);
    EXPECT_EQ(bulletCount, 0);
}

TEST_F(HitsTest, TheMonsterThatSlidesIntoAFreedSlotIsTestedInTheNextCall) {
    AddMonster(100, 100, 10);
    AddMonster(200, 100, 10);
    // The bullets are stored in the opposite order to the monsters. The first call kills monster 1
    // with bullet 2; the other monster drops into slot 1 while the scan moves on to slot 2, now
    // past the end, so it survives until the second call.
    AddBullet(200, 100);
    AddBullet(100, 100);
    CheckHits();
    EXPECT_EQ(kills, 1);
    ASSERT_EQ(monsterCount, 1);
    EXPECT_EQ(monsters[1].x, 200.0);
    CheckHits();
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(monsterCount, 0);
    EXPECT_EQ(bulletCount, 0);
}

TEST_F(HitsTest, AMonsterMustComeCloserThanItsRadiusPlusThePlayersToCatch) {
    // The offsets 15 and 20 make 25, which is the monster's 10 plus the player's 15. No answer is
    // queued yet, so a report at this point would fail in the fake window as well.
    AddMonster(300 + 15, 266 + 20, 10);  // distance exactly 25
    CheckCaught();
    EXPECT_TRUE(window.reports.empty());
    // With 19.99 in place of 20 the distance falls to about 24.992.
    monsters[1].y -= 0.01;
    window.answers = {TReportAnswer::Closed};
    CheckCaught();
    EXPECT_EQ(window.reports.size(), 1u);
}

struct ReportCase {
    std::int32_t kills, shots;
    const char* countText;
    const char* percentText;
    std::string Name() const { return std::to_string(kills) + "_kills_of_" + std::to_string(shots) + "_shots"; }
    friend void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.Name(); }
};

class ReportTest : public GameTest, public testing::WithParamInterface<ReportCase> {};

TEST_P(ReportTest, SaysTheKillsAndTheShareOfHitsRoundedHalfToEven) {
    kills = GetParam().kills;
    shots = GetParam().shots;
    AddMonster(player.x, player.y, 10);
    window.answers = {TReportAnswer::Closed};
    CheckCaught();
    ASSERT_EQ(window.reports.size(), 1u);
    EXPECT_EQ(window.reports[0], std::string("Вас заели!\r\nНо вы настреляли ") +
                                     GetParam().countText + " монстров!\r\n" +
                                     GetParam().percentText +
                                     "% ваших выстрелов достигла цели\r\nНачать заново?");
    // The same numbers beside the text, for a window that words the report in another language.
    EXPECT_EQ(window.reportNumbers[0],
              std::make_pair(std::stoi(GetParam().countText), std::stoi(GetParam().percentText)));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportTest, testing::Values(
    ReportCase{0, 0, "0", "0"}, ReportCase{3, 4, "3", "75"}, ReportCase{1, 8, "1", "12"},
    ReportCase{3, 8, "3", "38"}, ReportCase{2, 3, "2", "67"}, ReportCase{7, 7, "7", "100"},
    ReportCase{1234567, 2345678, "1234567", "53"}),
    [](const testing::TestParamInfo<ReportCase>& c) { return c.param.Name(); });

TEST_F(HitsTest, WithoutAnyRoundFiredTheShotsBecomeOne) {
    AddMonster(player.x, player.y, 10);
    window.answers = {TReportAnswer::Closed};
    CheckCaught();
    EXPECT_EQ(shots, 1);
}

TEST_F(HitsTest, TheReportOpensWithTheSimulationTimerOff) {
    AddMonster(player.x, player.y, 10);
    // Starts as true, so the test also fails if the callback never runs.
    bool timerOnDuringReport = true;
    window.whileReportOpen = [&] { timerOnDuringReport = window.timerOn; };
    window.answers = {TReportAnswer::Closed};
    CheckCaught();
    EXPECT_FALSE(timerOnDuringReport);
}

// What each answer to the report leaves: the game stopped or a new one running, the program
// told to end or not.
struct AnswerCase {
    const char* what;
    friend void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.what; }
    TReportAnswer answer;
    bool timerOn;
    bool endRequested;
    std::int32_t killsAfter;
    std::int32_t monstersAfter;
    int newSeeds;
};

class ReportAnswerTest : public GameTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(ReportAnswerTest, LeavesTheGameAsTheAnswerSays) {
    AddMonster(player.x, player.y, 10);
    kills = 4;
    window.answers = {GetParam().answer};
    CheckCaught();
    EXPECT_EQ(window.timerOn, GetParam().timerOn);
    EXPECT_EQ(window.endRequested, GetParam().endRequested);
    EXPECT_EQ(kills, GetParam().killsAfter);
    EXPECT_EQ(monsterCount, GetParam().monstersAfter);
    EXPECT_EQ(random.randomizations, 1 + GetParam().newSeeds);
}

INSTANTIATE_TEST_SUITE_P(Answers, ReportAnswerTest, testing::Values(
    AnswerCase{"Yes", TReportAnswer::Yes, true, false, 0, 0, 1},
    AnswerCase{"No", TReportAnswer::No, false, true, 4, 1, 0},
    AnswerCase{"Closed", TReportAnswer::Closed, false, false, 4, 1, 0}), CaseName());

TEST_F(HitsTest, TwoMonstersTouchingAtOnceGiveOneReport) {
    // Both monsters are 5 from the player, well within reach, but only one answer is queued, so a
    // second report would fail twice over.
    AddMonster(player.x + 5, player.y, 10);
    AddMonster(player.x - 5, player.y, 10);
    window.answers = {TReportAnswer::Closed};
    CheckCaught();
    EXPECT_EQ(window.reports.size(), 1u);
}

TEST_F(HitsTest, TheCatchIsTestedBeforeTheHitInTheSameTick) {
    AddMonster(player.x + 20, player.y, 10, 0, 1, 3.0);
    // The bullet lies on the monster's centre and the monster is within reach of the player, so
    // both tests can succeed. Had the hit come first, the monster would be gone and no report
    // would open.
    AddBullet(player.x + 20, player.y);
    window.answers = {TReportAnswer::Closed};
    SimulationTick();
    EXPECT_EQ(window.reports.size(), 1u);
    EXPECT_EQ(kills, 1);  // the hit test of the stopped game still runs
}

TEST_F(HitsTest, YesStartsANewGameAndTheRestOfTheTickRunsOnIt) {
    for (int k = 0; k < 3; ++k) AddBullet(10.0 * k, 10, 0, 0, 1000);
    player.x = 280;  // walks up and right, and meets the monster
    AddMonster(300, 266, 10, 0, 1, 3.0);
    AddMonster(500, 50, 10);
    player.ammo = 3;
    player.dirX = +1;
    player.dirY = -1;
    player.mouseX = player.mouseY = 0;
    player.aimX = -22;
    player.aimY = 0;
    heldW = heldA = heldS = heldD = true;
    kills = 9;
    shots = 20;
    spawnLevel = 7;
    spawnTimer = 500;
    levelTimer = 9000;
    reloading = true;
    reloadTimer = 600;
    paused = true;  // as the window's deactivation leaves it while the report is open
    fireRequested = true;
    window.answers = {TReportAnswer::Yes};
    const int randomizationsBefore = random.randomizations;

    SimulationTick();

    ASSERT_EQ(window.reports.size(), 1u);
    EXPECT_EQ(random.randomizations, randomizationsBefore + 1);
    EXPECT_TRUE(window.timerOn);
    // The interrupted tick went on with its clocks on the fresh state.
    ExpectFreshGame({{"spawnTimer", 20}, {"levelTimer", 20}});
    // The request and the pool objects are left as they were.
    EXPECT_FALSE(fireRequested);  // it fired in this tick, before the catch
    EXPECT_EQ(bullets[2].x, 10.0);
    EXPECT_EQ(monsters[2].x, 500.0);
}

TEST_F(HitsTest, ARequestMadeAfterTheLastFiringSurvivesANewGame) {
    fireRequested = true;
    // Called directly, with no tick around it that could fire and use up the request.
    NewGame();
    EXPECT_TRUE(fireRequested);
}

}  // namespace
