#pragma once
#include <cstdint>
#include <string>

struct CommandLine;

// A simulated player: plays a level headless on the game's own code, deciding every frame
// from what the screen shows (the dog's sign, its turn, the cone, the cat among the objects that
// hide it), never from the level's schedule or the planner, with human reaction times.
class SimPlayer {
public:
    struct Profile {
        std::string name;
        double reaction = 0.3;     // median seconds from a cue to the finger, log-normal
        double spread = 0.25;      // sigma of the reaction's logarithm
        double aim = 0.08;         // seconds of error in timing a stop behind cover (normal), at once
        double aimGrowth = 0.1;    // ... plus this share of the time still to run to it
        double letGoEarly = 0;     // chance per hold of letting go while the cone is still out
        double panic = 0.6;        // seconds: when the dog turns, a stop planned further off is given up for one here
        bool knowsMovers = true;   // does not hide behind a car or a bird, which go
    };
    // "expert", "typical" or "newcomer"; false for another name.
    static bool ProfileNamed(const std::string& name, Profile& out);

    struct Outcome {
        bool won = false;
        std::string why;  // when not won: what happened
    };
    // One try at level index `level`; the same seed plays the same try.
    static Outcome Play(const CommandLine& cmd, int level, const Profile& who, uint64_t seed);
};
