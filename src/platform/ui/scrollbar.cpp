/*
 * Keeps a value and a handle size in 0..1 and turns them into the handle's anchors, with drags
 * feeding back through SetValue.
 */
#include "platform/ui/scrollbar.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/pointer_event.h"
#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// NaN becomes 0, since clamp would return it unchanged.
float Clamp01(float v) { return std::isnan(v) ? 0 : std::clamp(v, 0.f, 1.f); }
}  // namespace

void Scrollbar::SetValue(float v) {
    float old = value_;
    SetValueWithoutNotify(v);
    // Compared after clamping, so setting 1.5 on a bar already at 1 raises no event.
    if (value_ != old) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float v) {
    value_ = Clamp01(v);
    UpdateHandle();
}

void Scrollbar::SetSize(float s) {
    size_ = Clamp01(s);
    UpdateHandle();
}

void Scrollbar::UpdateHandle() {
    if (!handleRect) return;
    // Value 0.5 with size 0.2 spans anchors 0.4 to 0.6.
    float start = value_ * (1 - size_);
    int axis = direction == Direction::LeftToRight ? 0 : 1;
    Vector2 mn = handleRect->anchorMin, mx = handleRect->anchorMax;
    (axis == 0 ? mn.x : mn.y) = start;
    (axis == 0 ? mx.x : mx.y) = start + size_;
    handleRect->anchorMin = mn;
    handleRect->anchorMax = mx;
}

void Scrollbar::OnDrag(PointerEvent* e) {
    if (!e) return;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    Rect r = rt->WorldRect();
    bool horizontal = direction == Direction::LeftToRight;
    // The handle's free travel: a 200-unit bar with size 0.2 leaves 160, so dragging 40 adds 0.25.
    float track = (horizontal ? r.width : r.height) * (1 - size_);
    if (std::fabs(track) < 1e-3f) return;
    SetValue(value_ + (horizontal ? e->canvasDelta.x : e->canvasDelta.y) / track);
}

}  // namespace eng
