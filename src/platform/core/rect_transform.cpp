/*
 * Lays out an element by climbing its RectTransform ancestors on each call, with nothing cached,
 * so a changed field takes effect at the next query. ComputeFrame yields the pivot's canvas
 * position and the scale; WorldRect combines them with size.
 */
#include "platform/core/rect_transform.h"
#include "platform/core/game_object.h"

namespace eng {

Vector2 RectTransform::size() const {
    auto* p = dynamic_cast<RectTransform*>(parent());
    Vector2 ps = p ? p->size() : Vector2{};
    // With anchors 0 and 1 in a parent 200 wide, a sizeDelta of -20 gives 180. With equal anchors
    // the parent's size drops out.
    return {(anchorMax.x - anchorMin.x) * ps.x + sizeDelta.x, (anchorMax.y - anchorMin.y) * ps.y + sizeDelta.y};
}

RectTransform::Frame RectTransform::ComputeFrame() const {
    auto* p = dynamic_cast<RectTransform*>(parent());
    Vector2 s{localScale.x, localScale.y};
    // The topmost element has no rectangle to anchor to, so its anchors are ignored.
    if (!p) return {anchoredPosition, s};
    Frame pf = p->ComputeFrame();
    Vector2 psize = p->size();
    // Parent's rectangle in its own space, its pivot at the origin.
    Vector2 pmin{-p->pivot.x * psize.x, -p->pivot.y * psize.y};
    Vector2 amin{pmin.x + anchorMin.x * psize.x, pmin.y + anchorMin.y * psize.y};
    Vector2 amax{pmin.x + anchorMax.x * psize.x, pmin.y + anchorMax.y * psize.y};
    // The pivot picks the point between the anchors that anchoredPosition is measured from.
    Vector2 ref{amin.x + (amax.x - amin.x) * pivot.x, amin.y + (amax.y - amin.y) * pivot.y};
    Vector2 local = ref + anchoredPosition;
    return {{pf.origin.x + local.x * pf.scale.x, pf.origin.y + local.y * pf.scale.y},
            {pf.scale.x * s.x, pf.scale.y * s.y}};
}

Rect RectTransform::WorldRect() const {
    Frame f = ComputeFrame();
    Vector2 sz = size();
    float w = sz.x * f.scale.x, h = sz.y * f.scale.y;
    return {f.origin.x - pivot.x * w, f.origin.y - pivot.y * h, w, h};
}

Vector2 RectTransform::CanvasPosition() const { return ComputeFrame().origin; }
Vector2 RectTransform::CanvasScale() const { return ComputeFrame().scale; }

void RectTransform::SetCanvasPosition(Vector2 target) {
    auto* p = dynamic_cast<RectTransform*>(parent());
    if (!p) {
        anchoredPosition = target;
        return;
    }
    Frame pf = p->ComputeFrame();
    Vector2 cur = ComputeFrame().origin;
    Vector2 delta = target - cur;
    // Turns canvas units into the parent's units; an axis scaled to zero stays put.
    anchoredPosition.x += pf.scale.x != 0 ? delta.x / pf.scale.x : 0;
    anchoredPosition.y += pf.scale.y != 0 ? delta.y / pf.scale.y : 0;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(bottom + top)};
    // Insets of 10 left and 30 right in a parent 200 wide give width 160 and offset -10, so it
    // spans 10 to 170.
    anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
}

}  // namespace eng
