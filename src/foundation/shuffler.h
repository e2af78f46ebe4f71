#pragma once
#include <utility>

#include "platform/core/random.h"

// The game's one shuffle, for every layer that needs a fresh random order.
class Shuffler {
public:
    template <class List>
    static void Shuffle(List& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = eng::Random::Range(0, n);
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }
};
