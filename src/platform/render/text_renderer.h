#pragma once
#include "platform/core/color.h"
#include "platform/core/rect.h"
#include "platform/core/vector2.h"
#include <string>

namespace eng {

// The game's font (bold DejaVu Sans where present) and a cache of rendered strings, white, so
// one texture serves every colour.
class TextRenderer {
public:
    static void Draw(const std::string& text, Rect screen, float sizePx, Color c, int align, int valign);
    static Vector2 Measure(const std::string& text, float sizePx);
    // Starts drawing the lines of `text` on other threads for a start's first frame (the raster
    // cache's Prepare): Draw then takes them.
    static void Prepare(const std::string& text, float sizePx);
    // Frees fonts and cached strings (the renderer is going).
    static void Reset();
    // The font file in use, empty when none was found.
    static const std::string& FontPath();
};

}  // namespace eng
