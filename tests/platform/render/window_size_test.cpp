#include "platform/render/window_size.h"
#include <gtest/gtest.h>

using namespace eng;

namespace {
// The window a display gets: portrait, at most 90 % of the usable height, inside the usable area,
// centred in it; a size kept from the last start when it still fits.
TEST(WindowSize, FitsTheDisplaysUsableArea) {
    struct Case {
        const char* display;
        Rect usable;
        int keptW, keptH;
        WindowSize::Placement want;
    };
    const Case cases[] = {
        {"1366x768, whole", {0, 0, 1366, 768}, 0, 0, {488, 38, 389, 691}},
        {"1366x768 less a 28 px top panel", {0, 28, 1366, 740}, 0, 0, {495, 65, 375, 666}},
        {"1920x1080", {0, 0, 1920, 1080}, 0, 0, {686, 54, 547, 972}},
        {"a portrait phone-like 1080x1920", {0, 0, 1080, 1920}, 0, 0, {54, 96, 972, 1728}},
        {"a narrow tall strip: width-bound", {0, 0, 400, 1600}, 0, 0, {0, 444, 400, 711}},
        {"second display to the right", {1920, 0, 1280, 1024}, 0, 0, {1920 + 381, 51, 518, 921}},
        {"the kept size when it fits", {0, 0, 1920, 1080}, 600, 900, {660, 90, 600, 900}},
        {"a kept size too tall for this display", {0, 0, 1366, 768}, 600, 900, {488, 38, 389, 691}},
        {"a kept landscape size is not taken", {0, 0, 1920, 1080}, 1366, 768, {686, 54, 547, 972}},
        {"a tiny display", {0, 0, 200, 300}, 0, 0, {15, 0, 169, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        WindowSize::Placement p = WindowSize::Choose(c.usable, 540, 960, c.keptW, c.keptH);
        EXPECT_EQ(p.x, c.want.x);
        EXPECT_EQ(p.y, c.want.y);
        EXPECT_EQ(p.width, c.want.width);
        EXPECT_EQ(p.height, c.want.height);
        EXPECT_LE(p.height, int(c.usable.height));
        EXPECT_LE(p.width, int(c.usable.width));
    }
}

// The game draws at the drawable's pixels: all of them for a shape between its own (9:16) and the
// tallest it takes, else the nearer of the two shapes, bars around it.
TEST(WindowSize, GameAreaFillsTheDrawableBetweenItsShapeAndTheTallest) {
    struct Case {
        int outW, outH, tallW, tallH, w, h;
    };
    for (Case c : {
             // the game's shape alone (headless, or no tallest given): letterboxed at 9:16
             Case{540, 960, 0, 0, 540, 960}, Case{1094, 1944, 0, 0, 1094, 1944}, Case{1920, 1080, 0, 0, 608, 1080},
             Case{500, 1600, 0, 0, 500, 889}, Case{778, 1382, 0, 0, 777, 1382},
             // up to 9:22: a 412x915 phone at 2.6, a 9:19.5 and a 9:22 one filled; a desktop, a
             // tablet and a 9:16 window as before; taller than 9:22 gets bars above and below
             Case{1071, 2379, 9, 22, 1071, 2379}, Case{1080, 2340, 9, 22, 1080, 2340}, Case{900, 2200, 9, 22, 900, 2200},
             Case{1080, 1920, 9, 22, 1080, 1920}, Case{1920, 1080, 9, 22, 608, 1080}, Case{1536, 2048, 9, 22, 1152, 2048},
             Case{778, 1382, 9, 22, 777, 1382}, Case{900, 2500, 9, 22, 900, 2200}, Case{500, 1600, 9, 22, 500, 1222},
             // a "tallest" wider than the game's shape means the game's shape alone
             Case{1071, 2379, 9, 12, 1071, 1904},
         }) {
        SCOPED_TRACE(std::to_string(c.outW) + "x" + std::to_string(c.outH) + " up to " + std::to_string(c.tallW) + ":" +
                     std::to_string(c.tallH));
        int w = 0, h = 0;
        WindowSize::Fit(c.outW, c.outH, 540, 960, c.tallW, c.tallH, w, h);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
}
}  // namespace
