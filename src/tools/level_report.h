#pragma once
#include <cstdio>
#include <string>

#include "tools/planner.h"

struct CommandLine;

// The table of how forgiving levels are, and the floors they must keep.
class LevelReport {
public:
    static constexpr double SLACK_FLOOR = 0.4;         // seconds of press times that get through, any level
    static constexpr int OPENING_LEVELS = 10;          // the first levels give more
    static constexpr double OPENING_SLACK = 1.0;
    static constexpr double OPENING_START = 0.6;       // seconds after the sign by which their window opens
    static constexpr double FIRST_LEVEL_SLACK = 1.5;   // the level that teaches

    // The floors a measured level breaks, as words for a person ("" when it keeps them all):
    // the window of every scan, no holes in it, and a run sweep that is won by running on.
    static std::string Broken(const Planner::Measure& m);

    // Measures level indices from..to (to < 0: the last shipped level) and prints one block per
    // level; 0 when every level was won and kept its floors, 1 otherwise.
    static int Print(const CommandLine& cmd, int from, int to, std::FILE* out);
};
