/*
 * Flattens the object trees of the active canvases into one list in drawing order, and finds the
 * topmost hit target by reading that list backwards. Build empties the list and adds each canvas
 * through BuildCanvas, whose Walker carries the inherited tint, scale and clips down the tree and
 * stamps a copy on each graphic. CastRay uses the masks recorded during the walk, so the list must
 * be rebuilt after they move.
 */
#include "platform/ui/ui_draw_list.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_mask.h"
#include <algorithm>

namespace eng {

namespace {
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet give zero size, not a negative one: x spans 0 to 10 and 20 to 30
    // yield x 20, width 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

struct Walker {
    Canvas* canvas;
    std::vector<UiDrawItem>& out;

    // The inherited item is taken by value, so what one object adds reaches its children but not
    // its siblings.
    void Walk(const GameObject& obj, UiDrawItem inherited) {
        if (!obj.activeInHierarchy() || obj.destroyed()) return;
        auto* rt = dynamic_cast<RectTransform*>(obj.transform());
        for (auto& c : obj.components()) {
            if (auto* b = dynamic_cast<Button*>(c.get()); b && b->isActiveAndEnabled()) {
                inherited.state.tint = inherited.state.tint * b->StateTint();
                float s = b->StateScale();
                if (s != 1 && rt) inherited.state.ScaleAbout(rt->WorldRect().center(), s);
            } else if (auto* m = dynamic_cast<UIMask*>(c.get()); m && m->isActiveAndEnabled() && rt) {
                Rect r = rt->WorldRect();
                Rect drawn = inherited.state.Apply(r);
                inherited.state.clip = inherited.state.clipped ? Intersect(inherited.state.clip, drawn) : drawn;
                inherited.state.clipped = true;
                inherited.rayClip = inherited.rayClipped ? Intersect(inherited.rayClip, r) : r;
                inherited.rayClipped = true;
            }
        }
        // A second pass, so that the object's own graphics get the tint, scale and mask of its own
        // components whatever their order.
        for (auto& c : obj.components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled()) {
                UiDrawItem item = inherited;
                item.graphic = g;
                item.canvas = canvas;
                out.push_back(item);
            }
        for (auto& ch : obj.children()) Walk(*ch, inherited);
    }
};
}  // namespace

void UiDrawList::BuildCanvas(Canvas* canvas, std::vector<UiDrawItem>& out) {
    if (!canvas || !canvas->gameObject()) return;
    canvas->Refresh();
    Walker{canvas, out}.Walk(*canvas->gameObject(), UiDrawItem{});
}

void UiDrawList::Build(std::vector<UiDrawItem>& out) {
    out.clear();
    for (Canvas* c : Canvas::Active()) BuildCanvas(c, out);
}

Graphic* UiDrawList::CastRay(const std::vector<UiDrawItem>& items, Vector2 screenPx) {
    Vector2 p = Canvas::ScreenToCanvas(screenPx);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->graphic->hitTarget) continue;
        if (it->rayClipped && !it->rayClip.Contains(p)) continue;
        if (it->graphic->CastRay(p)) return it->graphic;
    }
    return nullptr;
}

}  // namespace eng
