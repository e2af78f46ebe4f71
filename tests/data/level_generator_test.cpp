#include "data/level_generator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "data/milestone_ids.h"

namespace {
// Ids the generator may lay out: cover, coins and the gift.
const std::set<int> LAID_OUT = {1, 2, 3, 4, 9, 11};
}  // namespace

// The same number always gives the same level, other numbers other levels; every level has a
// street to run, a dog schedule with a real scan, and objects short of the finish.
TEST(LevelGeneratorTest, SameNumberSameLevelAndEveryLevelIsPlayable) {
    std::set<std::string> seen;
    for (int n : {1, 37, 61, 62, 100, 999, 1000, 5000, 100000, 1000000}) {
        SCOPED_TRACE(n);
        Level a = LevelGenerator::Make(n), b = LevelGenerator::Make(n);
        EXPECT_EQ(a.ToJson().dump(), b.ToJson().dump());
        EXPECT_TRUE(seen.insert(a.ToJson().dump()).second) << "a level like an earlier number's";
        EXPECT_EQ(a.level, n);
        ASSERT_FALSE(a.EnermyData().empty());
        bool realScan = false;
        float lastTrigger = -1;
        for (const auto& e : a.EnermyData()) {
            ASSERT_EQ(e.size(), 3u);
            EXPECT_GT(e[0], lastTrigger) << "scans in the order they are met";
            lastTrigger = e[0];
            EXPECT_GE(e[1], 1.f) << "a warning before every turn";
            realScan = realScan || e[2] > 0;
        }
        EXPECT_TRUE(realScan);
        ASSERT_FALSE(a.Milestone().empty());
        for (const Milestone& m : a.Milestone()) {
            EXPECT_TRUE(LAID_OUT.count(m.id)) << m.id;
            EXPECT_LT(m.distance, a.totalDistance - 2);
        }
    }
}

// Longer levels with more scans as the number grows, however far it goes.
TEST(LevelGeneratorTest, GrowsSlowlyHarder) {
    auto scans = [](int from) {
        size_t sum = 0;
        for (int n = from; n < from + 50; ++n) sum += LevelGenerator::Make(n).EnermyData().size();
        return sum;
    };
    EXPECT_LT(scans(61), scans(2000));
    EXPECT_LT(scans(2000), scans(100000));
    EXPECT_LE(scans(100000), 50u * 8);
}
