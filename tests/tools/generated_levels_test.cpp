#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/level.h"
#include "data/level_generator.h"
#include "tools/level_report.h"
#include "tools/planner.h"
#include "shipped_levels.h"

namespace {
constexpr int GENERATED = 1000;
constexpr int CHUNKS = 20;
// All thousand take some twenty minutes of one core: `make campaign` (TIPTOE_CAMPAIGN=1) plays
// them all; the test builds play a spread, wider under the sanitizers.
int Stride() {
    if (const char* all = std::getenv("TIPTOE_CAMPAIGN"); all && std::string(all) == "1") return 1;
#ifdef TIPTOE_SANITIZED
    return 50;
#else
    return 5;
#endif
}
}  // namespace

// The planner wins the first thousand levels past the designed ones, its script replayed from
// a fresh record.
class GeneratedLevelsTest : public testing::TestWithParam<int> {};

TEST_P(GeneratedLevelsTest, PlannerWinsEveryOne) {
    const int first = int(ShippedLevels().size()), per = GENERATED / CHUNKS;
    CommandLine cmd = PlannedAt();
    for (int i = GetParam() * per; i < (GetParam() + 1) * per; i += Stride()) {
        int index = first + i;
        SCOPED_TRACE("level index " + std::to_string(index));
        Planner::Result r = Planner::Solve(cmd, index);
        EXPECT_TRUE(r.won) << r.why;
    }
}
INSTANTIATE_TEST_SUITE_P(Chunks, GeneratedLevelsTest, testing::Range(0, CHUNKS));

// Generated levels keep the floors the designed ones keep: one window per scan without holes,
// a run sweep won by running.
TEST(GeneratedLevelsTest, KeepTheFloors) {
    CommandLine cmd = PlannedAt();
    // Measuring takes many replays: the test builds measure the first; `make campaign` a spread.
    std::vector<int> numbers = {61};
    if (Stride() == 1)
        for (int n : {80, 100, 150, 200, 500, 1000, 100000}) numbers.push_back(n);
    for (int number : numbers) {
        SCOPED_TRACE("level number " + std::to_string(number));
        Planner::Measure m = Planner::MeasureLevel(cmd, number - 1);
        ASSERT_TRUE(m.won) << m.why;
        EXPECT_EQ(LevelReport::Broken(m), "");
    }
}

// A record far past the designed levels plays a level with a dog that scans and a finish, and
// the planner wins it (a win moves the record on, so the finish was reached).
TEST(GeneratedLevelsTest, FarRecordsPlayALevelWithADogAndAFinish) {
    CommandLine cmd = PlannedAt();
    for (int record : {36, 100, 1000, 100000}) {
        SCOPED_TRACE(record);
        Planner::Result r = Planner::Solve(cmd, record);
        ASSERT_TRUE(r.won) << r.why;
        EXPECT_NE(r.script.find("\"do\":\"press\""), std::string::npos) << "no scan made the cat stop";
        if (record >= int(ShippedLevels().size())) {
            Level l = LevelGenerator::Make(record + 1);
            EXPECT_FALSE(l.EnermyData().empty());
            EXPECT_GT(l.totalDistance, 0);
        }
    }
}
