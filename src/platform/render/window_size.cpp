#include "platform/render/window_size.h"
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

WindowSize::Placement WindowSize::Choose(Rect usable, int aspectW, int aspectH, int keptW, int keptH) {
    Placement p;
    int uw = std::max(1, int(usable.width)), uh = std::max(1, int(usable.height));
    // A kept size is the player's own only while it is a portrait window that still fits.
    if (keptW > 0 && keptH >= keptW && keptW <= uw && keptH <= uh && keptH >= std::min(MIN_HEIGHT, uh)) {
        p.width = keptW;
        p.height = keptH;
    } else {
        int h = std::max(std::min(MIN_HEIGHT, uh), int(std::floor(uh * MAX_HEIGHT_SHARE)));
        int w = int(std::lround(double(h) * aspectW / aspectH));
        if (w > uw) {
            w = uw;
            h = int(std::lround(double(w) * aspectH / aspectW));
        }
        p.width = std::max(1, w);
        p.height = std::max(1, h);
    }
    p.x = int(usable.x) + (uw - p.width) / 2;
    p.y = int(usable.y) + (uh - p.height) / 2;
    return p;
}

void WindowSize::Fit(int outW, int outH, int aspectW, int aspectH, int tallestW, int tallestH, int& w, int& h) {
    outW = std::max(1, outW);
    outH = std::max(1, outH);
    if (tallestW <= 0 || tallestH <= 0 || int64_t(tallestW) * aspectH > int64_t(aspectW) * tallestH) {
        tallestW = aspectW;
        tallestH = aspectH;
    }
    if (int64_t(outW) * aspectH >= int64_t(aspectW) * outH) {
        // Wider than the game: full height, bars at the sides.
        h = outH;
        w = std::min(outW, int(std::lround(double(h) * aspectW / aspectH)));
    } else if (int64_t(outW) * tallestH >= int64_t(tallestW) * outH) {
        w = outW;  // a shape the game takes as it is
        h = outH;
    } else {
        // Taller than the tallest: full width, bars above and below.
        w = outW;
        h = std::min(outH, int(std::lround(double(w) * tallestH / tallestW)));
    }
    w = std::max(1, w);
    h = std::max(1, h);
}

}  // namespace eng
