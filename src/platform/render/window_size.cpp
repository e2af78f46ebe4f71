#include "platform/render/window_size.h"
#include <algorithm>
#include <cmath>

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

void WindowSize::Fit(int outW, int outH, int aspectW, int aspectH, int& w, int& h) {
    outW = std::max(1, outW);
    outH = std::max(1, outH);
    h = outH;
    w = int(std::lround(double(h) * aspectW / aspectH));
    if (w > outW) {
        w = outW;
        h = std::max(1, int(std::lround(double(w) * aspectH / aspectW)));
    }
    w = std::max(1, w);
}

}  // namespace eng
