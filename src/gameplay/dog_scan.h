#pragma once
#include <vector>

// One entry of a level's scan schedule as the dog acts on it: the distance that starts the
// warning, the warning's length, and what follows (a timed scan, a fake turn, or the sweep).
// The dog and the level tools both read the schedule through this.
struct DogScan {
    static constexpr float TURN_TIME = 1;             // "start_3" before the cone moves
    static constexpr float START_VIEW_DISTANCE = 0.5f;
    static constexpr float SCAN_GROWTH = 0.2f;        // view distance per counted physics step
    static constexpr unsigned NUMBERS = 3;            // trigger, warning time, scan time or mode
    static constexpr unsigned ASK = 3;                // optional fourth number: 1 asks the cat to run

    enum class Kind { Fake, Timed, Sweep };

    float trigger = 0;
    float warning = 0;  // seconds from the trigger to the cone coming on
    float scan = 0;     // > 0 seconds of scan, 0 a fake turn, < 0 the endless sweep
    // The warning asks the cat to run on rather than stop: the finish is reachable before the
    // scan can reach a running cat (a sweep with no cover left to stop behind).
    bool run = false;

    // False when the entry has fewer numbers than the dog needs; the dog skips it.
    static bool Read(const std::vector<float>& entry, DogScan& out);

    Kind kind() const { return scan == 0 ? Kind::Fake : scan < 0 ? Kind::Sweep : Kind::Timed; }
    // Seconds from the trigger to the turn ("start_3"), when the cone comes on at the eye.
    float TurnAfter() const { return warning - TURN_TIME; }
    bool AsksToRun() const { return run; }
};
