#pragma once
#include <string>
#include <vector>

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

    // How many designed levels the game ships.
    static int ShippedLevelCount(const CommandLine& cmd);

    // How forgiving a level is, measured on the game itself around the planner's winning script.
    struct Measure {
        struct Scan {
            std::string kind;     // "scan", "fake turn", "sweep" or "run sweep"
            float trigger = 0;
            float pace = 1;       // a sweep's pace, times the dog's own
            double warnAt = -1;   // game seconds: the dog's first warning, the sign
            double slack = -1;    // seconds from the first to the last press that gets through; -1: nothing to press for
            double lead = -1;     // seconds from the sign to the last press that gets through
            double from = -1;     // seconds from the sign to the first press that gets through
            // Presses between the first and the last that get through but are caught: seconds
            // from the sign, first and last press of each stretch.
            std::vector<std::pair<double, double>> holes;
            bool runWins = false;  // a run sweep: running on from its sign, never pressing again, wins
        };
        bool won = false;
        std::string why;
        int number = 0;
        float length = 0;
        std::vector<std::string> kinds;  // the course objects' names
        std::vector<Scan> scans;
        double narrowest = -1;  // the smallest slack, -1 when no scan asks for a press
    };
    // Solves level index `level`, then for each scan moves the press that answers it to every
    // `stepFrames`-th frame from the sign on, replaying, to find the presses that still get
    // through that scan: the first, the last and the holes between.
    static Measure MeasureLevel(const CommandLine& cmd, int level, int stepFrames = 2);
};
