/*
 * Draws numbers from one 64-bit generator that starts from a fixed seed, so each draw shifts the
 * ones after it.
 */
#include "platform/core/random.h"
#include "platform/core/engine_context.h"
#include <random>

namespace eng {

namespace {
struct State {
    std::mt19937_64 gen{12345};
};
const EngineContext::Slot<State> state;
std::mt19937_64& Gen() { return state.Get().gen; }
}  // namespace

void Random::InitState(uint64_t seed) { Gen().seed(seed); }
int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened because the difference can exceed an int; Range(3, 7) has span 4 and gives 3 to 6.
    uint64_t span = uint64_t(int64_t(hi) - lo);
    return int(lo + int64_t(Gen()() % span));
}
float Random::Range(float lo, float hi) {
    // 2^53 + 1 outcomes so both ends can come up.
    double u = double(Gen()() % 9007199254740993ull) / 9007199254740992.0;
    return float(lo + (hi - lo) * u);
}
float Random::value() { return Range(0.f, 1.f); }

}  // namespace eng
