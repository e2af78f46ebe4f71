#include "platform/ui/text.h"
#include "platform/render/graphics.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_draw_state.h"
#include <algorithm>

namespace eng {

void Text::Draw(const UiDrawState& state) {
    if (!Graphics::available() || text.empty() || fontSize <= 0) return;
    Rect screen = Canvas::CanvasToScreen(state.Apply(canvasRect()));
    float px = fontSize * Canvas::ScaleFactor() * state.scale;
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
