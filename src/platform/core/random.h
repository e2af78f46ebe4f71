#pragma once
#include <cstdint>

namespace eng {

// Seedable generator shared by the game, so a run repeats with the same seed.
class Random {
public:
    static void InitState(uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);        // min when max <= min
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // 0..1 inclusive
};

}  // namespace eng
