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
// the test builds measure the opening levels and the last of each ten.
bool Measured(int index) {
    if (const char* all = std::getenv("TIPTOE_CAMPAIGN"); all && std::string(all) == "1") return true;
#ifdef TIPTOE_SANITIZED
    return index == 1;
#else
    return index < 4 || index % CHUNK == CHUNK - 1;
#endif
}

// The first level teaches, the next ones stay generous, then the window narrows gently.
double FloorOf(int number) { return number <= 1 ? 1.5 : number <= 10 ? 1.0 : number <= 20 ? 0.5 : LevelReport::SLACK_FLOOR; }

}  // namespace

TEST(LevelFloorsTest, AtLeastSixtyDesignedLevels) { EXPECT_GE(Planner::ShippedLevelCount(PlannedAt()), SHIPPED); }

TEST(LevelFloorsTest, TheFirstLevelTeaches) {
    Planner::Measure m = Planner::MeasureLevel(PlannedAt(), 0);
    ASSERT_TRUE(m.won) << m.why;
    ASSERT_EQ(m.scans.size(), 1u) << "a single scan";
    EXPECT_EQ(m.scans[0].kind, "scan");
    EXPECT_GE(m.scans[0].slack, 1.5);
    EXPECT_GE(m.scans[0].lead, 1.0) << "the warning well before the last safe press";
}

class LevelFloorsChunk : public testing::TestWithParam<int> {};

TEST_P(LevelFloorsChunk, SlackKeepsItsFloor) {
    CommandLine cmd = PlannedAt();
    for (int n = GetParam() * CHUNK; n < (GetParam() + 1) * CHUNK; ++n) {
        if (!Measured(n)) continue;
        Planner::Measure m = Planner::MeasureLevel(cmd, n);
        SCOPED_TRACE("level number " + std::to_string(m.number));
        ASSERT_TRUE(m.won) << m.why;
        if (m.narrowest >= 0) {
            EXPECT_GE(m.narrowest, FloorOf(m.number));
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Shipped, LevelFloorsChunk, testing::Range(0, SHIPPED / CHUNK));
