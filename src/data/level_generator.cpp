#include "data/level_generator.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {
// Ids of the course objects the generator lays out.
constexpr int BOX = 1;
constexpr int COIN_ROW = 2;
constexpr int COIN = 3;
constexpr int GIFT = 4;
constexpr int CRATE = 9;
constexpr int TALL_BOX = 11;
constexpr float COVER_PITCH = 1.6f;  // cover pieces side by side, no gap a ray passes
constexpr float FIRST_COVER = 10;
constexpr float FINISH_AFTER = 8;

// A generator of our own, so every platform makes the same levels.
class Dice {
public:
    explicit Dice(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t Next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }
    float Uniform(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next() >> 40) / 16777216.f; }

private:
    uint64_t s_;
};

std::string Text(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}
std::string Placed(float d, int id) { return Text(d) + "_" + std::to_string(id); }
}  // namespace

Level LevelGenerator::Make(int number) {
    Level l;
    l.level = number;
    Dice dice(static_cast<uint64_t>(std::max(number, 0)));
    // 0 at the first generated levels, 1 four thousand levels on; it grows no further.
    const float hard = std::clamp(static_cast<float>(number - 60) / 4000.f, 0.f, 1.f);
    const int scans = 3 + static_cast<int>(hard * 4) + dice.Range(0, 1);
    float d = FIRST_COVER;
    for (int i = 0; i < scans; ++i) {
        // A wall of two to four pieces; every wall of two or more keeps a window well above the floor.
        int widest = hard < 0.3f ? 4 : hard < 0.7f ? 3 : 2;
        int pieces = dice.Range(2, widest);
        for (int p = 0; p < pieces; ++p) {
            int kind = dice.Range(0, 2);
            int id = kind == 0 ? BOX : kind == 1 ? CRATE : TALL_BOX;
            l.object.push_back(Placed(d + COVER_PITCH * static_cast<float>(p), id));
        }
        float wallEnd = d + COVER_PITCH * static_cast<float>(pieces);
        // The warning starts with the cat at the wall's start, or a little before it.
        float trigger = d - dice.Uniform(0.f, 1.5f - hard);
        float warning = dice.Uniform(3.f - hard, 3.5f - hard);
        bool fake = i > 0 && dice.Range(0, 4) == 0;
        float scan = fake ? 0 : dice.Uniform(1.5f + hard, 2.5f + hard);
        l.enermyDataString.push_back(Text(trigger) + "_" + Text(warning) + "_" + Text(scan));
        // Coins on the open street to the next wall; sometimes a gift.
        float gap = dice.Uniform(9.f - 2 * hard, 13.f - 2 * hard);
        float open = wallEnd + 2.5f;
        if (dice.Range(0, 1) == 0) l.object.push_back(Placed(open, COIN_ROW));
        else l.object.push_back(Placed(open + 1, COIN));
        if (dice.Range(0, 9) == 0) l.object.push_back(Placed(open + 5, GIFT));
        d = wallEnd + gap;
    }
    l.totalDistance = static_cast<float>(static_cast<int>(d - 4 + FINISH_AFTER));
    return l;
}
