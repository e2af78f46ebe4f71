#include "data/level_generator.h"

#include <gtest/gtest.h>

#include <optional>

#include <nlohmann/json.hpp>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "data/milestone_ids.h"
#include "gameplay/dog_scan.h"

namespace {
constexpr float RUN = 3;  // the cat's running speed, units a second

std::set<int> IdsOf(const Level& l) {
    std::set<int> ids;
    for (const Milestone& m : l.Milestone()) ids.insert(m.id);
    return ids;
}

// Where the cover starts that a cat running on from a sign at `trigger` meets first: the first
// piece that ends beyond the whole cat standing at the sign.
std::optional<float> CoverAhead(const Level& l, float trigger) {
    std::optional<float> start;
    for (const Milestone& m : l.Milestone())
        for (const LevelGenerator::Piece& p : LevelGenerator::PIECES)
            if (p.id == m.id && m.distance + p.width * 0.5f > trigger + 1 && (!start || m.distance - p.width * 0.5f < *start))
                start = m.distance - p.width * 0.5f;
    return start;
}
}  // namespace

// The same number always gives the same level, other numbers other levels; every level has a
// street to run, a dog schedule with a real scan, and objects short of the finish.
TEST(LevelGeneratorTest, SameNumberSameLevelAndEveryLevelIsPlayable) {
    std::set<int> laidOut;
    for (int k = 0; k < LevelGenerator::KINDS; ++k) laidOut.insert(LevelGenerator::IdOf(static_cast<LevelGenerator::Kind>(k)));
    std::set<std::string> seen;
    for (int n : {1, 37, 38, 61, 62, 100, 999, 1000, 5000, 100000, 1000000}) {
        SCOPED_TRACE(n);
        Level a = LevelGenerator::Make(n), b = LevelGenerator::Make(n);
        EXPECT_EQ(a.ToJson().dump(), b.ToJson().dump());
        EXPECT_TRUE(seen.insert(a.ToJson().dump()).second) << "a level like an earlier number's";
        EXPECT_EQ(a.level, n);
        ASSERT_FALSE(a.EnermyData().empty());
        bool realScan = false;
        float lastTrigger = -1;
        for (const auto& e : a.EnermyData()) {
            ASSERT_GE(e.size(), 3u);
            EXPECT_GT(e[0], lastTrigger) << "scans in the order they are met";
            lastTrigger = e[0];
            EXPECT_GE(e[1], 1.f) << "a warning before every turn";
            realScan = realScan || e[2] > 0;
            if (e[2] < 0) {
                ASSERT_EQ(e.size(), 5u);
                EXPECT_EQ(e[3], 1) << "the endless sweep asks the cat to run";
                EXPECT_GE(e[4], 1.f) << "never slower than the dog's own sweep";
                EXPECT_LE(e[4], 2.f);
            }
        }
        EXPECT_TRUE(realScan);
        ASSERT_FALSE(a.Milestone().empty());
        for (const Milestone& m : a.Milestone()) {
            EXPECT_TRUE(laidOut.count(m.id)) << m.id;
            EXPECT_LT(m.distance, a.totalDistance - 2);
        }
    }
}

// Each kind of object comes in alone: the level that brings it has no other kind the levels
// before it lacked; from then on it may come anywhere, and every kind does come.
TEST(LevelGeneratorTest, EachKindComesInAloneAndEveryKindComes) {
    std::set<int> met;
    for (int n = LevelGenerator::FIRST_NUMBER; n < LevelGenerator::FIRST_NUMBER + 3 * LevelGenerator::KINDS; ++n) {
        SCOPED_TRACE(n);
        std::set<int> fresh;
        for (int id : IdsOf(LevelGenerator::Make(n)))
            if (!met.count(id)) fresh.insert(id);
        EXPECT_LE(fresh.size(), n == LevelGenerator::FIRST_NUMBER ? size_t(LevelGenerator::BASIC_KINDS) : 1u);
        met.insert(fresh.begin(), fresh.end());
    }
    for (int k = 0; k < LevelGenerator::KINDS; ++k)
        EXPECT_TRUE(met.count(LevelGenerator::IdOf(static_cast<LevelGenerator::Kind>(k)))) << "kind " << k;
}

// The dog turns a second before its cone comes on. A turn seen with the wall still far off
// makes a quick player give up the stop they planned and freeze in the open, where a slower one
// is nearly behind it: no scan turns the dog while a cat running on from the sign is more than a
// moment short of the cover it was signed for.
TEST(LevelGeneratorTest, TheDogTurnsOnlyOnceTheCatIsNearlyAtItsCover) {
    constexpr float MOST_SHORT = 0.3f;  // seconds at run speed
    std::vector<int> numbers;
    for (int n = LevelGenerator::FIRST_NUMBER; n <= 1000; ++n) numbers.push_back(n);
    for (int n : {5000, 10000, 100000, 1000000}) numbers.push_back(n);
    for (int n : numbers) {
        SCOPED_TRACE(n);
        const Level l = LevelGenerator::Make(n);
        for (const auto& e : l.EnermyData()) {
            DogScan scan;
            ASSERT_TRUE(DogScan::Read(e, scan));
            if (scan.kind() == DogScan::Kind::Sweep) continue;
            std::optional<float> cover = CoverAhead(l, scan.trigger);
            ASSERT_TRUE(cover) << "no cover after the sign at " << scan.trigger;
            const float atTurn = scan.trigger + RUN * scan.TurnAfter();
            ASSERT_LE((*cover - atTurn) / RUN, MOST_SHORT) << "the sign at " << scan.trigger;
        }
    }
}

// Harder without end as the number grows: more scans, signs further from the cover, less time
// to spare behind it before the cone, more fake turns, faster sweeps.
TEST(LevelGeneratorTest, GrowsSlowlyHarder) {
    struct Tally {
        double scans = 0, lead = 0, spare = 0, fakes = 0, pace = 0;
    };
    auto tally = [](int from) {
        Tally t;
        double timed = 0, sweeps = 0;
        for (int n = from; n < from + 50; ++n) {
            const Level l = LevelGenerator::Make(n);
            for (const auto& e : l.EnermyData()) {
                t.scans += 1;
                if (e[2] == 0) t.fakes += 1;
                if (e[2] < 0) {
                    t.pace += e[4];
                    sweeps += 1;
                }
                if (e[2] > 0) {
                    const float lead = (CoverAhead(l, e[0]).value_or(e[0]) - e[0]) / RUN;
                    t.lead += lead;
                    t.spare += e[1] - lead;
                    timed += 1;
                }
            }
        }
        t.lead /= timed;
        t.spare /= timed;
        t.pace /= sweeps;
        return t;
    };
    Tally a = tally(LevelGenerator::FIRST_NUMBER), b = tally(300), c = tally(2000);
    EXPECT_LT(a.scans, b.scans);
    EXPECT_LT(b.scans, c.scans);
    EXPECT_LE(c.scans, 50.0 * (LevelGenerator::MAX_SCANS + 2));
    EXPECT_LT(a.lead, b.lead);
    EXPECT_LT(a.lead, c.lead);
    EXPECT_GT(a.spare, b.spare);
    EXPECT_GT(b.spare, c.spare);
    EXPECT_LT(a.fakes, c.fakes);
    EXPECT_LT(a.pace, b.pace);
    EXPECT_LT(b.pace, c.pace);
    for (int n : {37, 100, 1000, 10000, 1000000}) EXPECT_LT(LevelGenerator::Hardness(n), LevelGenerator::Hardness(n + 100));
}
