#pragma once
#include <string>

struct CommandLine;

// Finds when to press and release so a level is won, by playing the real game headless with a
// policy that watches the dog, the cone and the course, and proves the script by replaying it.
class Planner {
public:
    struct Result {
        bool won = false;
        std::string script;  // JSON lines for --script, from the start click to the quit
        std::string why;     // when nothing won
        int attempts = 0;
    };

    // Plays level index `level` with the run options of `cmd` (clock, seed, ads) until a policy
    // wins and its script replays to a win.
    static Result Solve(const CommandLine& cmd, int level);
    // Plays `script` from a fresh record on level index `level`; true when the run was won and
    // the record's level moved on to level + 1. `why` says what happened otherwise.
    static bool Replay(const CommandLine& cmd, int level, const std::string& script, std::string& why);
};
