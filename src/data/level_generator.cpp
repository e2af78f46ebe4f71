#include "data/level_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "data/milestone_ids.h"

namespace {
// A generator of our own, so every platform makes the same levels.
class Dice {
public:
    // Mixed first: neighbouring numbers must not share a stream shifted by one draw.
    explicit Dice(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) { s_ = Next() ^ Next(); }
    uint64_t Next() {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }
    float Uniform(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next() >> 40) / 16777216.f; }
    bool Chance(float p) { return Uniform(0, 1) < p; }

private:
    uint64_t s_;
};

using Kind = LevelGenerator::Kind;

std::string Text(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

constexpr float SPEED = 3;          // the cat's running speed
constexpr float CAT_WIDTH = 0.9f;
constexpr float OVERLAP = 0.05f;    // pieces of a wall overlap, so no ray slips between them
constexpr float CONE_REACH = 0.45f; // seconds from the scan's start until the growing cone reaches the cat
constexpr float FIRST_WALL = 12;
constexpr float FINISH_AFTER = 8;

// What may hide the cat by itself: a crate that drops, a bird.
bool HidesCat(Kind k) { return k == Kind::DropCrate || k == Kind::Switch || k == Kind::Bird; }
}  // namespace

const LevelGenerator::Piece LevelGenerator::PIECES[COVER_KINDS] = {
    {Kind::Box, 1, 1.6f},
    {Kind::Crate, 9, 1.6f},
    {Kind::TallBox, 11, 1.5f},
    {Kind::Bin, 8, 1.3f},
    {Kind::Bush, 10, 2.0f},
};

int LevelGenerator::IdOf(Kind k) {
    switch (k) {
        case Kind::Box: return 1;
        case Kind::Crate: return 9;
        case Kind::TallBox: return 11;
        case Kind::Bin: return 8;
        case Kind::Bush: return 10;
        case Kind::Coin: return 3;
        case Kind::CoinRow: return MilestoneIds::COIN_ROW;
        case Kind::Gift: return 4;
        case Kind::SpeedPad: return 5;
        case Kind::Honey: return 404;
        case Kind::Slide: return 6;
        case Kind::Slippery: return 7;
        case Kind::Bird: return 15;
        case Kind::Car: return 14;
        case Kind::HiddenForAWhile: return MilestoneIds::HIDDEN_FOR_A_WHILE;
        case Kind::HiddenTillEnd: return MilestoneIds::HIDDEN_TILL_END;
        case Kind::DropCrate: return 13;
        case Kind::Switch: return 12;
    }
    return 1;
}

// One new kind of object every other level from the first number the generator makes, so each
// is met alone before it is met among others.
const Kind LevelGenerator::INTRODUCED[KINDS] = {
    Kind::Box,      Kind::Crate,    Kind::TallBox,         Kind::Coin,          Kind::CoinRow, Kind::Bin,
    Kind::Gift,     Kind::Bush,     Kind::SpeedPad,        Kind::Honey,         Kind::Slide,   Kind::Slippery,
    Kind::Bird,     Kind::DropCrate, Kind::HiddenForAWhile, Kind::Switch,       Kind::Car,     Kind::HiddenTillEnd,
};

int LevelGenerator::KindsKnown(int number) {
    if (number < FIRST_NUMBER) return BASIC_KINDS;
    return std::min(KINDS, BASIC_KINDS + (number - FIRST_NUMBER + 1) / INTRODUCE_EVERY);
}

double LevelGenerator::Hardness(int number) {
    // Rises from 0 at the first number it makes, quickly at first (half way some two dozen levels
    // on, so an expert meets levels that beat them now and then before level 150), then ever more
    // slowly; it never stops rising, and never reaches the cap, where even an expert loses a third.
    double past = static_cast<double>(std::max(0, number - FIRST_NUMBER));
    double h = HARDEST * (1.0 - 1.0 / (1.0 + past / HALF_WAY));
    // Far levels rise more slowly still, towards FAR_HARDEST: an expert there won barely half.
    if (number <= FAR) return h;
    const double at = Hardness(FAR), beyond = static_cast<double>(number - FAR);
    return at + (FAR_HARDEST - at) * (1.0 - 1.0 / (1.0 + beyond / FAR_HALF_WAY));
}

Level LevelGenerator::Make(int number) {
    Level l;
    l.level = number;
    Dice dice(static_cast<uint64_t>(std::max(number, 0)));
    const float hard = static_cast<float>(Hardness(number));
    const int known = KindsKnown(number);
    auto knows = [&](Kind k) {
        for (int i = 0; i < known; ++i)
            if (INTRODUCED[i] == k) return true;
        return false;
    };
    // The newest kind, shown in this level for sure.
    const Kind newest = INTRODUCED[known - 1];
    const bool introducing = number >= FIRST_NUMBER && known > BASIC_KINDS &&
                             (number - FIRST_NUMBER + 1) % INTRODUCE_EVERY == 0;
    auto place = [&](float d, Kind k) { l.object.push_back(Text(d) + "_" + std::to_string(IdOf(k))); };

    const int scans = FIRST_SCANS + static_cast<int>(MORE_SCANS * hard) + dice.Range(0, 1);
    // Every level of a hardness gets the same mix of hard and easy scans, dealt in a random
    // order: drawn one by one, some levels got all the far signs and narrow walls and others
    // none, and a level could be much harder than both its neighbours.
    auto deal = [&](int n) {
        std::vector<int> order(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) order[static_cast<size_t>(i)] = i;
        for (int i = n - 1; i > 0; --i) std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(dice.Range(0, i))]);
        return order;
    };
    auto share = [&](float p, int n) { return static_cast<int>(std::floor(p * static_cast<float>(n) + dice.Uniform(0, 1))); };
    const std::vector<int> leadRank = deal(scans), tightRank = deal(scans), fakeRank = deal(scans - 1);
    const int tights = share(0.35f * hard, scans), fakes = share(0.1f + 0.25f * hard, scans - 1);
    std::vector<int> coverKinds;
    for (int i = 0; i < COVER_KINDS; ++i)
        if (knows(PIECES[i].kind)) coverKinds.push_back(i);

    float prevEnd = 0;           // where the last wall ended
    float clearOf = FIRST_WALL;  // where the next wall may begin at the earliest
    float lastReach = 0;         // how far a cat that ran on through the last scan gets before the cone finds it
    float d = FIRST_WALL;
    bool extraPlaced = false;
    std::vector<Kind> extras;
    for (Kind k : {Kind::Gift, Kind::SpeedPad, Kind::Honey, Kind::Slide, Kind::Slippery, Kind::Bird, Kind::DropCrate,
                   Kind::HiddenForAWhile, Kind::Switch})
        if (knows(k)) extras.push_back(k);
    for (int s = 0; s < scans; ++s) {
        // The sign: the cat this many seconds short of the wall; further off as levels harden,
        // so the stop is judged from further.
        const float rank = (static_cast<float>(leadRank[static_cast<size_t>(s)]) + dice.Uniform(0, 1)) / static_cast<float>(scans);
        float lead = 0.05f + rank * (0.3f + 1.55f * hard);
        if (s == 0) lead = std::min(lead, 0.4f);
        // The level that brings a kind which can hide the cat leaves room for it out of the last
        // scan's reach (hard levels pack their walls too close for it otherwise).
        const bool newestNow = s > 0 && introducing && !extraPlaced &&
                               std::find(extras.begin(), extras.end(), newest) != extras.end();
        if (newestNow && HidesCat(newest)) d = std::max(d, std::max(lastReach, prevEnd + 1.5f) + 5.6f + lead * SPEED);
        // The next sign comes with the cat clear of the last wall.
        float wallStart = std::max({clearOf, prevEnd + CAT_WIDTH + 0.6f + lead * SPEED, d});
        float trigger = wallStart - lead * SPEED;

        // On the open street before the sign: coins, and one thing more, the newest kind first.
        float from = prevEnd + 1.5f, to = trigger - 2.5f;
        if (s > 0 && to > from) {
            float mid = (from + to) * 0.5f;
            if (dice.Chance(0.5f)) place(from, knows(Kind::CoinRow) ? Kind::CoinRow : Kind::Coin);
            else place(mid - 1, Kind::Coin);
            // What may hide the cat itself (a crate that drops, a bird) stands out of reach of a
            // cat that ran on through the last scan.
            auto fits = [&](Kind k) {
                float lo = HidesCat(k) ? std::max(from, lastReach) : from;
                return to - lo > 3 ? std::optional<float>((lo + to) * 0.5f) : std::nullopt;
            };
            if (newestNow) {
                if (auto at = fits(newest)) {
                    place(*at, newest);
                    extraPlaced = true;
                }
            } else if (!extras.empty() && dice.Chance(0.6f)) {
                Kind k = extras[static_cast<size_t>(dice.Range(0, static_cast<int>(extras.size()) - 1))];
                if (auto at = fits(k)) place(*at, k);
            }
        }

        // The wall: pieces edge to edge, fewer as the levels grow harder; never one alone, so
        // the window of presses that hide stays above the floor.
        int most = hard < 0.25f ? 4 : hard < 0.6f ? 3 : 2;
        int pieces = dice.Range(2, most);
        // Now and then, more often as levels harden, the narrowest wall: two of the slimmest.
        const bool tight = tightRank[static_cast<size_t>(s)] < tights;
        if (tight) pieces = 2;
        float x = wallStart;
        for (int p = 0; p < pieces; ++p) {
            const Piece* piece = &PIECES[coverKinds[static_cast<size_t>(dice.Range(0, static_cast<int>(coverKinds.size()) - 1))]];
            if (tight)
                for (const Piece& q : PIECES)
                    if (q.width < piece->width && knows(q.kind)) piece = &q;
            if (introducing && s == 0 && p == 0)
                for (const Piece& q : PIECES)
                    if (q.kind == newest) piece = &q;
            if (p > 0) x -= OVERLAP;
            place(x + piece->width * 0.5f, piece->kind);
            x += piece->width;
        }
        const float wallEnd = x;
        // The cone comes on after the cat has reached the wall, and the dog turns (a second before
        // it) no earlier than a little short of the wall: a turn seen with the wall still far off
        // makes a quick player give up the stop and freeze in the open, where a slower one is
        // nearly behind it. What shortens with hardness is the time to spare behind the wall.
        float spare = dice.Uniform(0.3f, 1.4f) * (1.f - 0.8f * hard);
        float warning = std::clamp(lead + spare + 0.7f, 1.3f, 3.6f);
        bool fake = s > 0 && fakeRank[static_cast<size_t>(s - 1)] < fakes;
        float scan = fake ? 0 : dice.Uniform(1.5f, 2.5f) + hard;
        l.enermyDataString.push_back(Text(trigger) + "_" + Text(warning) + "_" + Text(scan));

        // A cat that ran past this wall is seen before it reaches the next.
        lastReach = trigger + SPEED * (warning + CONE_REACH) + CAT_WIDTH;
        clearOf = lastReach + 1.f;
        prevEnd = wallEnd;
        d = wallEnd + dice.Uniform(6.f, 9.f) - 2.f * hard;
    }
    d = std::max({d, clearOf, prevEnd + 4});
    float finish = d - 4 + FINISH_AFTER;
    // The last stretch: a car that drives on beside the cat to the finish, a picture to the end.
    if (knows(Kind::Car) && (newest == Kind::Car && introducing ? true : dice.Chance(0.3f))) place(d - 3, Kind::Car);
    if (knows(Kind::HiddenTillEnd) && (newest == Kind::HiddenTillEnd && introducing ? true : dice.Chance(0.2f)))
        place(d - 2, Kind::HiddenTillEnd);
    // Past a few dozen levels the dog ends some with its endless sweep, and the sign says run.
    if (hard > 0.05f && dice.Chance(0.15f + 0.3f * hard)) {
        // A second of running from the sign reaches the finish, before the cone has opened; the
        // sweep swings faster as levels harden.
        float trigger = std::floor(finish) - SPEED * 1.f;
        l.enermyDataString.push_back(Text(trigger) + "_" + Text(1.5f) + "_-1_1_" + Text(1.f + hard));
    }
    l.totalDistance = std::floor(finish);
    return l;
}
