#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
        double aim = 0.05;         // seconds of error in pressing as the watched cat reaches its stop (normal)
        double glance = 1;         // ... raised by this share when the cat was watched for no time at all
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
    // A piece of cover along the street, from x0 to x1.
    struct Span {
        float x0, x1;
    };
    // How much further a cat spanning catX0..catX1 must run to stand well behind the first wall
    // the pieces make (touching pieces read as one); 0 when it stands behind one now, none when
    // no wall ahead can hide it.
    static std::optional<float> RunToCover(float catX0, float catX1, std::vector<Span> pieces);
    // Sigma, in seconds, of a press timed to the moment a cat watched for `watched` seconds reaches
    // its stop: the error of a coincidence seen coming, so a short look is worse and a longer one
    // than FULL_LOOK no better.
    static constexpr double FULL_LOOK = 0.5;
    static double PressError(const Profile& who, double watched);
    // One try at level index `level`; the same seed plays the same try.
    static Outcome Play(const CommandLine& cmd, int level, const Profile& who, uint64_t seed);
};
