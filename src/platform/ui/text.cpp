#include "platform/ui/text.h"
#include "platform/render/graphics.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_draw_state.h"
#include <algorithm>

namespace eng {

float Text::FittedSize(Vector2 box) const {
    if (!shrinkToFit || text.empty() || fontSize <= 0 || !Graphics::available()) return fontSize;
    // Measured at the size asked for: the font scales evenly, so one measure gives the ratio.
    Vector2 m = Graphics::MeasureText(text, fontSize);
    if (bold) m.x += std::max(1.f, fontSize / 28);
    // A little room: glyphs are hinted at the drawn size, not exactly in proportion.
    box = box * 0.96f;
    float k = 1;
    if (m.x > box.x && m.x > 0) k = std::min(k, box.x / m.x);
    if (m.y > box.y && m.y > 0) k = std::min(k, box.y / m.y);
    return fontSize * k;
}

float Text::DrawnSize(const UiDrawState& state) const {
    Rect own = canvasRect();
    return FittedSize({own.width, own.height}) * Canvas::ScaleFactor() * state.scale;
}

void Text::Prepare(const UiDrawState& state) {
    if (!Graphics::available() || text.empty() || fontSize <= 0 || (color * state.tint).a <= 0) return;
    float px = DrawnSize(state);
    if (px >= 1) Graphics::PrepareText(text, px);
}

void Text::Draw(const UiDrawState& state) {
    if (!Graphics::available() || text.empty() || fontSize <= 0) return;
    Rect screen = Canvas::CanvasToScreen(state.Apply(canvasRect()));
    float px = DrawnSize(state);
    if (px < 1) return;
    int a = int(alignment);
    int align = a % 3, valign = a / 3;
    Color c = color * state.tint;
    Graphics::DrawText(text, screen, px, c, align, valign);
    // The font has no bold face: a second pass a little to the right thickens the strokes.
    if (bold) {
        screen.x += std::max(1.f, px / 28);
        Graphics::DrawText(text, screen, px, c, align, valign);
    }
}

}  // namespace eng
