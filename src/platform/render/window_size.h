#pragma once
#include "platform/core/rect.h"

namespace eng {

// Where a portrait game's window goes on a display, and what part of a window's pixels the game
// draws at. Plain arithmetic, so a table of displays can test it.
class WindowSize {
public:
    static constexpr float MAX_HEIGHT_SHARE = 0.9f;  // of the display's usable height
    static constexpr int MIN_HEIGHT = 320;

    struct Placement {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // A window of the game's aspect (aspectW : aspectH) centred in `usable` (the display less its
    // panels), at most 90 % of its height and within its width. A kept size (the last start's) is
    // used when it is portrait and still fits the usable area; 0 x 0 means none.
    static Placement Choose(Rect usable, int aspectW, int aspectH, int keptW = 0, int keptH = 0);
    // The game area inside `outW` x `outH` drawable pixels: all of them when their shape lies
    // between the game's aspect (the widest) and `tallestW` : `tallestH` (the tallest; 0 : 0 means
    // the aspect alone), else the largest area of the nearer of the two shapes, bars around it.
    static void Fit(int outW, int outH, int aspectW, int aspectH, int tallestW, int tallestH, int& w, int& h);
};

}  // namespace eng
