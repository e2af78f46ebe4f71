#pragma once
// What the level tests share: the designed levels as shipped, and the planner's command line on a
// fixed day.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "data/json_list.h"
#include "data/level.h"

inline std::vector<Level> ShippedLevels() {
    std::ifstream in(std::string(TIPTOE_ASSET_DIR) + "/LevelData.json");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<Level> levels;
    std::string error;
    EXPECT_TRUE(JsonList::Parse(text.str(), levels, error)) << error;
    return levels;
}

inline CommandLine PlannedAt(const char* when = "2026-03-10T12:00:00") {
    CommandLine cmd;
    std::string error;
    EXPECT_TRUE(CommandLine::Parse({"--now", when}, cmd, error)) << error;
    return cmd;
}
