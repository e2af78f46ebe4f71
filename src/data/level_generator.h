#pragma once
#include "data/level.h"

// The levels past the designed ones: built from the same milestone and scan strings, seeded by
// the level's number, so the same number always gives the same level. Each scan is met behind a
// wall of cover that starts before its warning, wide enough for the slack floor; the walls
// narrow, the warnings shorten and the scans grow in number slowly as the number grows.
class LevelGenerator {
public:
    static constexpr int MAX_NUMBER = 1000001;  // the command line's --level cap, plus one

    // Level `number` (1-based, past the designed ones in practice; any number works).
    static Level Make(int number);
};
