#include "platform/ui/graphic.h"
#include "platform/core/rect_transform.h"
#include <algorithm>

namespace eng {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Rect Graphic::canvasRect() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->WorldRect() : Rect{};
}

bool Graphic::CastRay(Vector2 p) const {
    Rect r = canvasRect();
    // A negative size (flipped by a negative scale) still covers its area.
    float x0 = std::min(r.x, r.xMax()), x1 = std::max(r.x, r.xMax());
    float y0 = std::min(r.y, r.yMax()), y1 = std::max(r.y, r.yMax());
    return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
}

}  // namespace eng
