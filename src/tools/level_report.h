#pragma once
#include <cstdio>

struct CommandLine;

// The table of how forgiving levels are, and the floors they must keep.
class LevelReport {
public:
    static constexpr double SLACK_FLOOR = 0.25;  // seconds of press times that get through, any level

    // Measures level indices from..to (to < 0: the last shipped level) and prints one block per
    // level; 0 when every level was won and kept its floor, 1 otherwise.
    static int Print(const CommandLine& cmd, int from, int to, std::FILE* out);
};
