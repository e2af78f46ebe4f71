// Every shipped level keeps the floors of how forgiving it is, measured on the game itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/command_line.h"
#include "tools/level_report.h"
#include "tools/planner.h"
#include "shipped_levels.h"

namespace {
constexpr int SHIPPED = 60;
constexpr int CHUNK = 10;

// Measuring takes many replays: `make campaign` (TIPTOE_CAMPAIGN=1) measures every shipped level;
// the test builds measure the opening levels and the last of each twenty.
bool Measured(int index) {
    if (const char* all = std::getenv("TIPTOE_CAMPAIGN"); all && std::string(all) == "1") return true;
#ifdef TIPTOE_SANITIZED
    return index == 1;
#else
    return index < 4 || index % (2 * CHUNK) == 2 * CHUNK - 1;
#endif
}

}  // namespace

TEST(LevelFloorsTest, AtLeastSixtyDesignedLevels) { EXPECT_GE(Planner::ShippedLevelCount(PlannedAt()), SHIPPED); }

TEST(LevelFloorsTest, TheFirstLevelTeaches) {
    Planner::Measure m = Planner::MeasureLevel(PlannedAt(), 0);
    ASSERT_TRUE(m.won) << m.why;
    ASSERT_EQ(m.scans.size(), 1u) << "a single scan";
    EXPECT_EQ(m.scans[0].kind, "scan");
    EXPECT_GE(m.scans[0].slack, LevelReport::FIRST_LEVEL_SLACK);
    EXPECT_GE(m.scans[0].lead, 1.0) << "the warning well before the last safe press";
    EXPECT_LE(m.scans[0].from, LevelReport::OPENING_START) << "a press soon after the sign hides";
}

class LevelFloorsChunk : public testing::TestWithParam<int> {};

// Every scan's presses that hide form one window without holes, wide enough (and on the
// opening levels soon enough after the sign), and a sweep that says run is won by running.
TEST_P(LevelFloorsChunk, EveryScanKeepsItsWindow) {
    CommandLine cmd = PlannedAt();
    for (int n = GetParam() * CHUNK; n < (GetParam() + 1) * CHUNK; ++n) {
        if (!Measured(n)) continue;
        Planner::Measure m = Planner::MeasureLevel(cmd, n);
        SCOPED_TRACE("level number " + std::to_string(m.number));
        ASSERT_TRUE(m.won) << m.why;
        EXPECT_EQ(LevelReport::Broken(m), "");
    }
}

// The window as the report finds it: where a level lets only some reaction times through, the
// report names the hole; where it is fair, none.
TEST(LevelFloorsTest, TheReportFindsAHoleAndOnlyAHole) {
    Planner::Measure fair;
    fair.won = true;
    fair.number = 12;
    Planner::Measure::Scan s;
    s.kind = "scan";
    s.trigger = 9;
    s.from = 0.2;
    s.lead = 1.0;
    s.slack = 0.82;
    fair.scans = {s};
    EXPECT_EQ(LevelReport::Broken(fair), "");
    Planner::Measure trap = fair;
    trap.scans[0].holes = {{0.3, 0.4}};
    EXPECT_NE(LevelReport::Broken(trap).find("hole 0.30..0.40"), std::string::npos) << LevelReport::Broken(trap);
    Planner::Measure opening = fair;
    opening.number = 5;
    opening.scans[0].from = 0.9;
    EXPECT_NE(LevelReport::Broken(opening).find("opens 0.90 s after the sign"), std::string::npos);
    Planner::Measure narrow = fair;
    narrow.scans[0].slack = 0.3;
    EXPECT_NE(LevelReport::Broken(narrow).find("window 0.30"), std::string::npos);
    Planner::Measure run = fair;
    run.scans[0] = {};
    run.scans[0].kind = "run sweep";
    EXPECT_NE(LevelReport::Broken(run).find("running on"), std::string::npos);
}
INSTANTIATE_TEST_SUITE_P(Shipped, LevelFloorsChunk, testing::Range(0, SHIPPED / CHUNK));
