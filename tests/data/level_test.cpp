#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "comma_locale.h"
#include "data/level.h"

namespace {

using Numbers = std::vector<float>;

class LevelStringsTest : public LocaleTest {};

TEST_P(LevelStringsTest, MilestoneStrings) {
    Level level;
    level.object = {
        "12.5_3",      // plain
        "20_7,0",      // comma in the id reads as a decimal point
        "21_7.5",      // fractional id: skipped
        "22",          // no id: skipped
        "23_7_9",      // parts after the id are ignored
        "1,000.5_4",   // groups in the distance
        "x_3",         // unreadable distance: skipped
        "24_(2)",      // the id style allows parentheses
        "25_",         // empty id: skipped
        " 2.5e1 _ 5 ", // white space and exponent in the distance
        "26_1,000",    // "1.000" after the comma swap, so id 1
    };
    const std::vector<std::pair<int, float>> expected = {
        {3, 12.5f}, {7, 20.0f}, {7, 23.0f}, {4, 1000.5f}, {-2, 24.0f}, {5, 25.0f}, {1, 26.0f},
    };
    const std::vector<Milestone>& parsed = level.Milestone();
    ASSERT_EQ(parsed.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(parsed[i].id, expected[i].first) << "entry " << i;
        EXPECT_EQ(parsed[i].distance, expected[i].second) << "entry " << i;
    }
}

TEST_P(LevelStringsTest, EnemyScanStrings) {
    Level level;
    level.enermyDataString = {
        "15_3,5_2",   // either decimal separator
        "15_x_3_2",   // an unreadable part is dropped and the rest move up
        "15__3_2",    // so is an empty one
        "_",          // nothing readable: no entry at all
        "(3)_1_-1",   // parentheses mean negative
        "1_2_3_4",    // extra numbers are kept; the dog reads the first three
        "9_2.5_1e3",  // no exponents in scan numbers
    };
    const std::vector<Numbers> expected = {
        {15, 3.5f, 2}, {15, 3, 2}, {15, 3, 2}, {-3, 1, -1}, {1, 2, 3, 4}, {9, 2.5f},
    };
    EXPECT_EQ(level.EnermyData(), expected);
}

INSTANTIATE_TEST_SUITE_P(Locales, LevelStringsTest, ::testing::Bool(), LocaleName);

TEST(LevelTest, ParsesOnceAndCaches) {
    Level level;
    level.object = {"10_1"};
    level.enermyDataString = {"5_2_1"};
    const auto* first = &level.Milestone();
    const auto* firstScans = &level.EnermyData();
    level.object.push_back("20_3");
    level.enermyDataString.push_back("8_2_0");
    EXPECT_EQ(&level.Milestone(), first);
    EXPECT_EQ(level.Milestone().size(), 1u);
    EXPECT_EQ(&level.EnermyData(), firstScans);
    EXPECT_EQ(level.EnermyData().size(), 1u);
}

TEST(LevelTest, EmptyResultIsParsedAgainOnNextRead) {
    Level level;
    EXPECT_TRUE(level.Milestone().empty());
    EXPECT_TRUE(level.Milestone().empty());
    level.object = {"bad", "7_3"};
    ASSERT_EQ(level.Milestone().size(), 1u);
    EXPECT_EQ(level.Milestone()[0].id, 3);

    level.enermyDataString = {"_"};
    EXPECT_TRUE(level.EnermyData().empty());
    level.enermyDataString.push_back("1_2_3");
    EXPECT_EQ(level.EnermyData().size(), 1u);
}

TEST(LevelTest, ReadsItsJsonKeys) {
    auto j = nlohmann::json::parse(R"({"level":3,"object":["4_1"],"totalDistance":42.5,
        "enermyDataString":["3_2_1"],"milestone":[{"id":9}],"extra":true})");
    Level level;
    std::string error;
    ASSERT_TRUE(level.ReadJson(j, error)) << error;
    EXPECT_EQ(level.level, 3);
    EXPECT_EQ(level.totalDistance, 42.5f);
    ASSERT_EQ(level.Milestone().size(), 1u);  // a stored "milestone" key is not read
    EXPECT_EQ(level.Milestone()[0].id, 1);
    EXPECT_EQ(level.EnermyData(), (std::vector<Numbers>{{3, 2, 1}}));
    EXPECT_EQ(level.ToJson().dump(),
              R"({"level":3,"object":["4_1"],"totalDistance":42.5,"enermyDataString":["3_2_1"]})");
}

TEST(LevelTest, WrongTypesAreReportedByKey) {
    std::string error;
    Level level;
    EXPECT_FALSE(level.ReadJson(nlohmann::json::parse(R"({"object":"4_1"})"), error));
    EXPECT_NE(error.find("\"object\""), std::string::npos) << error;
    EXPECT_FALSE(level.ReadJson(nlohmann::json::parse(R"({"enermyDataString":["1_2_3", 7]})"), error));
    EXPECT_NE(error.find("element 1"), std::string::npos) << error;
    // A missing string stops the scans there; those before it stand and the level still reads.
    ASSERT_TRUE(level.ReadJson(nlohmann::json::parse(R"({"enermyDataString":["10_2_1", null, "15_2_1"]})"), error))
        << error;
    ASSERT_EQ(level.EnermyData().size(), 1u);
    EXPECT_EQ(level.EnermyData()[0], (std::vector<float>{10, 2, 1}));
    EXPECT_FALSE(level.ReadJson(nlohmann::json::parse(R"({"totalDistance":"long"})"), error));
    EXPECT_NE(error.find("totalDistance"), std::string::npos) << error;
}

}  // namespace
