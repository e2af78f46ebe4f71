#pragma once
#include "platform/core/vector2.h"
#include "platform/ui/ui_draw_item.h"
#include <vector>

namespace eng {

class Canvas;
class GameObject;
class Graphic;

// The graphics of the active canvases in drawing order: canvases by sorting order, then each
// hierarchy depth first in sibling order, so later items are on top.
class UiDrawList {
public:
    static void Build(std::vector<UiDrawItem>& out);
    static void BuildCanvas(Canvas* canvas, std::vector<UiDrawItem>& out);
    // The topmost hit target under a screen pixel, or nullptr.
    static Graphic* CastRay(const std::vector<UiDrawItem>& items, Vector2 screenPx);
};

}  // namespace eng
