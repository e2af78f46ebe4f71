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
    static constexpr unsigned PACE = 4;               // optional fifth number: the sweep's pace
    static constexpr float DEFAULT_PACE = 1;          // times the dog's own sweep speed
    static constexpr float MIN_PACE = 0.25f;
    static constexpr float MAX_PACE = 4;

    enum class Kind { Fake, Timed, Sweep };

    float trigger = 0;
    float warning = 0;  // seconds from the trigger to the cone coming on
    float scan = 0;     // > 0 seconds of scan, 0 a fake turn, < 0 the endless sweep
    // The warning asks the cat to run on rather than stop: the finish is reachable before the
    // scan can reach a running cat (a sweep with no cover left to stop behind).
    bool run = false;
    // How many times faster than its own speed the dog sweeps: the swing and the pause after it
    // both take 1/pace as long. Only a sweep reads it.
    float pace = DEFAULT_PACE;

    // False when the entry has fewer numbers than the dog needs; the dog skips it. A pace out of
    // MIN_PACE..MAX_PACE is read as the default (see PaceRejected).
    static bool Read(const std::vector<float>& entry, DogScan& out);
    // The entry has a pace and it is not one the dog sweeps at.
    static bool PaceRejected(const std::vector<float>& entry);

    Kind kind() const { return scan == 0 ? Kind::Fake : scan < 0 ? Kind::Sweep : Kind::Timed; }
    // Seconds from the trigger to the turn ("start_3"), when the cone comes on at the eye.
    float TurnAfter() const { return warning - TURN_TIME; }
    bool AsksToRun() const { return run; }
};
