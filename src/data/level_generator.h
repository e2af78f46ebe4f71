#pragma once
#include "data/level.h"

// The levels past the designed ones, and the designed ones from FIRST_NUMBER on: built from the
// same milestone and scan strings, seeded by the level's number, so the same number always gives
// the same level. Each scan is met behind one wall of cover whose pieces stand edge to edge, with
// nothing else to hide behind within reach, so the presses that hide form one window. Harder
// without end as the number grows: more scans, signs further from the wall, shorter warnings,
// more fake turns, shorter walls; one new kind of object every other level until every kind of
// the designed levels is in.
class LevelGenerator {
public:
    static constexpr int MAX_NUMBER = 1000001;  // the command line's --level cap, plus one
    static constexpr int FIRST_NUMBER = 37;     // the first level it makes; the designed ones before it rise to it
    static constexpr int FIRST_SCANS = 8;       // as many as the last level before it
    static constexpr int MORE_SCANS = 8;        // added as the hardness nears 1
    static constexpr int MAX_SCANS = FIRST_SCANS + MORE_SCANS + 1;
    static constexpr int INTRODUCE_EVERY = 2;
    static constexpr double HARDEST = 0.95;  // the hardness it nears without end
    static constexpr double HALF_WAY = 25;   // levels past FIRST_NUMBER to half of it
    static constexpr int FAR = 300;          // from here on it nears FAR_HARDEST instead
    static constexpr double FAR_HARDEST = 0.9;
    static constexpr double FAR_HALF_WAY = 300;

    enum class Kind {
        Box, Crate, TallBox, Bin, Bush, Coin, CoinRow, Gift, SpeedPad, Honey, Slide, Slippery, Bird, Car,
        HiddenForAWhile, HiddenTillEnd, DropCrate, Switch
    };
    static constexpr int KINDS = 18;
    static constexpr int BASIC_KINDS = 5;  // known from the start: three kinds of cover and coins
    // The order in which kinds come in.
    static const Kind INTRODUCED[KINDS];

    // What hides the cat, with its width along the street (the course templates' own; a test
    // holds them equal).
    struct Piece {
        Kind kind;
        int id;
        float width;
    };
    static constexpr int COVER_KINDS = 5;
    static const Piece PIECES[COVER_KINDS];

    // Level `number` (1-based; any number works).
    static Level Make(int number);
    // 0 at FIRST_NUMBER, rising without end towards HARDEST, and past FAR towards FAR_HARDEST.
    static double Hardness(int number);
    // How many of INTRODUCED a level of that number lays out.
    static int KindsKnown(int number);
    static int IdOf(Kind k);
};
