/*
 * Paints the local advertisement as plain rectangles and text over the whole screen. It keeps no
 * state: each call works out the layout again from the current screen and safe area, so a resized
 * window needs no notice. Drawing takes the button's place from CloseButtonRect, which callers can
 * use to test a press against the same rectangle.
 */
#include "platform/services/ad_overlay.h"
#include "platform/core/color.h"
#include "platform/core/screen.h"
#include "platform/render/graphics.h"
#include <algorithm>
#include <cmath>
#include <string>

namespace eng {

namespace {
Rect Area() {
    Rect safe = Screen::safeArea();
    if (safe.width <= 0 || safe.height <= 0) safe = Rect(0, 0, float(Screen::width()), float(Screen::height()));
    return safe;
}
// Scale from the shorter side: 1080 gives 1 and 2160 gives 2, while 720 stays at 1 so that text
// never shrinks.
float Unit() {
    Rect a = Area();
    return std::max(1.f, std::min(a.width, a.height) / 1080.f);
}
}  // namespace

Rect AdOverlay::CloseButtonRect() {
    Rect a = Area();
    float u = Unit();
    float size = 120 * u, margin = 40 * u;
    return Rect(a.xMax() - margin - size, a.y + margin, size, size);
}

void AdOverlay::Draw(float secondsLeft) {
    if (!Graphics::available()) return;
    float w = float(Screen::width()), h = float(Screen::height());
    Rect a = Area();
    float u = Unit();
    Graphics::FillRect(Rect(0, 0, w, h), Color(0.05f, 0.05f, 0.08f, 0.96f));

    Graphics::DrawText("Advertisement", Rect(a.x, a.y + a.height * 0.30f, a.width, 160 * u), 52 * u, Color::white());
    // Rounded up, so 4.2 shows 5. The small amount taken off lets 3.00001 show 3 instead of 4, and
    // a time below zero shows 0.
    int left = std::max(0, int(std::ceil(secondsLeft - 1e-4f)));
    Graphics::DrawText(std::to_string(left), Rect(a.x, a.y + a.height * 0.45f, a.width, 260 * u), 220 * u,
                       Color::Hex(0xFFD24A));
    Graphics::DrawText(left == 1 ? "second left" : "seconds left", Rect(a.x, a.y + a.height * 0.45f + 260 * u, a.width, 90 * u),
                       60 * u, Color(0.8f, 0.8f, 0.85f));

    Rect c = CloseButtonRect();
    Graphics::FillRect(c, Color(1, 1, 1, 0.25f));
    float b = 4 * u;
    Graphics::FillRect(Rect(c.x, c.y, c.width, b), Color::white());
    Graphics::FillRect(Rect(c.x, c.yMax() - b, c.width, b), Color::white());
    Graphics::FillRect(Rect(c.x, c.y, b, c.height), Color::white());
    Graphics::FillRect(Rect(c.xMax() - b, c.y, b, c.height), Color::white());
    Graphics::DrawText("X", c, 80 * u, Color::white());
}

}  // namespace eng
