/*
 * Slides a content rectangle behind a view and keeps linked scrollbars in step with it. Drags,
 * wheel steps and the glide go through MoveTo, which clamps to the bounds, while normalized
 * positions and scrollbar changes go through SetNormalized. LateUpdate measures a velocity during
 * a drag and spends it after release. Positions and velocity are kept in anchored units but edges
 * are measured with WorldRect, so corrections are divided by ParentScale.
 */
#include "platform/ui/scroll_rect.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/scrollbar.h"
#include <algorithm>
#include <cmath>

namespace eng {

namespace {
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// Canvas units per anchored unit of the content (its parent's scale).
float ParentScale(const RectTransform* rt, int axis) {
    auto* p = dynamic_cast<RectTransform*>(rt->parent());
    float s = p ? Get(p->CanvasScale(), axis) : 1;
    // A scale near zero counts as 1, because callers divide by the result.
    return std::fabs(s) > 1e-6f ? s : 1;
}
}  // namespace

RectTransform* ScrollRect::View() const {
    return viewport ? viewport : dynamic_cast<RectTransform*>(transform());
}

float ScrollRect::Normalized(int axis) const {
    RectTransform* view = View();
    if (!content || !view) return 0;
    Rect c = content->WorldRect(), v = view->WorldRect();
    float range = Size(c, axis) - Size(v, axis);
    // Content that fits inside the view has nothing to scroll, so it reports 0 and the division is
    // avoided.
    if (range <= 1e-3f) return 0;
    // Content 300 wide starting at -50 under a view 100 wide starting at 0 has a range of 200,
    // which gives 50 / 200 = 0.25.
    return std::clamp((Min(v, axis) - Min(c, axis)) / range, 0.f, 1.f);
}

Vector2 ScrollRect::normalizedPosition() const { return {Normalized(0), Normalized(1)}; }

void ScrollRect::SetNormalized(int axis, float n) {
    RectTransform* view = View();
    // NaN is refused here because clamp would let it through into the anchored position.
    if (!content || !view || std::isnan(n)) return;
    n = std::clamp(n, 0.f, 1.f);
    Rect c = content->WorldRect(), v = view->WorldRect();
    float range = std::max(0.f, Size(c, axis) - Size(v, axis));
    // The inverse of Normalized: 0.25 of a range of 200 puts the content's start 50 before the
    // view's. With a range of 0 the two starts line up.
    float targetMin = Min(v, axis) - n * range;
    At(content->anchoredPosition, axis) += (targetMin - Min(c, axis)) / ParentScale(content, axis);
    // A set position ends the glide on this axis; otherwise the next LateUpdate would carry the
    // content away from it.
    At(velocity_, axis) = 0;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
    SyncBars();
}
void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalized(0, x);
    SyncBars();
}
void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalized(1, y);
    SyncBars();
}

void ScrollRect::MoveTo(Vector2 p, bool hit[2]) {
    RectTransform* view = View();
    // Both flags are written before any return, so callers can pass an uninitialized array.
    hit[0] = hit[1] = false;
    if (!content || !view) return;
    bool on[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!on[axis]) continue;
        // The position is applied first and then measured, so the clamp below works on real edges
        // whatever the anchors and pivot are.
        At(content->anchoredPosition, axis) = Get(p, axis);
        // Keep the view inside the content: its offset from the content's start in 0..range.
        Rect c = content->WorldRect(), v = view->WorldRect();
        float range = std::max(0.f, Size(c, axis) - Size(v, axis));
        float offset = Min(v, axis) - Min(c, axis);
        float clamped = std::clamp(offset, 0.f, range);
        if (clamped != offset) {
            // The offset grows as the content moves back, hence the minus. An offset of -30 clamps
            // to 0, so the content moves by -30 and its start meets the view's.
            At(content->anchoredPosition, axis) -= (clamped - offset) / ParentScale(content, axis);
            hit[axis] = true;
        }
    }
}

void ScrollRect::OnBeginDrag(PointerEvent* e) {
    if (!content || !e) return;
    dragging_ = true;
    pointerStart_ = Canvas::ScreenToCanvas(e->pressPosition);  // the content stays under the finger
    contentStart_ = content->anchoredPosition;
    prevPosition_ = content->anchoredPosition;
    velocity_ = {};
}

void ScrollRect::OnDrag(PointerEvent* e) {
    if (!dragging_ || !content || !e) return;
    // Measured from the start of the drag rather than added up frame by frame. After overshooting
    // a bound, the content moves again only once the pointer is back where the bound was reached.
    Vector2 moved = e->canvasPosition - pointerStart_;
    Vector2 p = contentStart_;
    if (horizontal) p.x += moved.x / ParentScale(content, 0);
    if (vertical) p.y += moved.y / ParentScale(content, 1);
    bool hit[2];
    MoveTo(p, hit);
    SyncBars();
}

void ScrollRect::OnEndDrag(PointerEvent*) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEvent* e) {
    if (!content || !e || dragging_) return;
    Vector2 d = e->scrollDelta;
    Vector2 p = content->anchoredPosition;
    // Canvas y points up, so a positive notch lowers the content and reveals what is above it.
    if (vertical) p.y -= d.y * scrollSensitivity / ParentScale(content, 1);
    if (horizontal) p.x -= d.x * scrollSensitivity / ParentScale(content, 0);
    velocity_ = {};
    bool hit[2];
    MoveTo(p, hit);
    SyncBars();
}

void ScrollRect::OnEnable() { Bind(); }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    Unbind();
}

void ScrollRect::LateUpdate() {
    // The scrollbar fields are public and can be reassigned at runtime, so the binding is checked
    // each frame; an unchanged bar costs one comparison.
    Bind();
    if (!content) return;
    float dt = Time::unscaledDeltaTime();
    // The finger's speed is divided by dt below, so a frame without time is skipped.
    if (dt <= 0) return;
    if (dragging_) {
        // Smoothed speed of the finger, for the glide after release.
        Vector2 now = content->anchoredPosition;
        Vector2 speed = (now - prevPosition_) / dt;
        // A frame of 0.016 s takes 16 % of the new speed. The cap stops frames longer than 0.1 s
        // from overshooting it.
        velocity_ = Vector2::Lerp(velocity_, speed, std::min(1.f, dt * 10));
        prevPosition_ = now;
    } else if (inertia && velocity_.SqrMagnitude() > 0) {
        // Raising to dt makes the slowdown independent of frame rate: two steps of half a second
        // leave the same 0.135 as one full second.
        velocity_ = velocity_ * std::pow(decelerationRate, dt);
        // The decay never reaches zero by itself, so speeds under one unit per second end the
        // glide.
        if (velocity_.Magnitude() < 1) velocity_ = {};
        bool hit[2];
        MoveTo(content->anchoredPosition + velocity_ * dt, hit);
        if (hit[0]) velocity_.x = 0;
        if (hit[1]) velocity_.y = 0;
    } else {
        velocity_ = {};
    }
    SyncBars();
}

void ScrollRect::SyncBars() {
    if (syncing_) return;
    // While this is set, the listener added in Bind ignores value changes, so updating a bar
    // cannot move the content in return.
    syncing_ = true;
    RectTransform* view = View();
    Scrollbar* bars[2] = {horizontalScrollbar, verticalScrollbar};
    for (int axis = 0; axis < 2; ++axis) {
        if (!bars[axis]) continue;
        bars[axis]->SetValueWithoutNotify(Normalized(axis));
        if (content && view) {
            float cs = Size(content->WorldRect(), axis);
            // The handle's share is the visible part: a view of 100 over content of 300 gives a
            // third. Content without extent fills the bar.
            bars[axis]->SetSize(cs > 1e-3f ? Size(view->WorldRect(), axis) / cs : 1);
        }
    }
    syncing_ = false;
}

void ScrollRect::Bind() {
    Scrollbar* bars[2] = {horizontalScrollbar, verticalScrollbar};
    for (int axis = 0; axis < 2; ++axis) {
        if (boundBars_[axis].Get() == bars[axis]) continue;
        // The old listener must go before its handle and id are overwritten, since both are needed
        // to remove it.
        if (Scrollbar* old = boundBars_[axis].Get()) old->onValueChanged.RemoveListener(listenerIds_[axis]);
        boundBars_[axis] = Weak<Scrollbar>(bars[axis]);
        listenerIds_[axis] = 0;
        if (!bars[axis]) continue;
        Weak<ScrollRect> self(this);
        listenerIds_[axis] = bars[axis]->onValueChanged.AddListener([self, axis](float v) {
            ScrollRect* s = self.Get();
            if (!s || s->syncing_) return;
            // The bar already holds this value, so SyncBars is not called here. The weak handle
            // lets the listener do nothing once the scroll view is gone.
            s->SetNormalized(axis, v);
        });
    }
}

void ScrollRect::Unbind() {
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrollbar* old = boundBars_[axis].Get()) old->onValueChanged.RemoveListener(listenerIds_[axis]);
        // Clearing the handle makes the next Bind see a difference and attach the listener again.
        boundBars_[axis] = {};
        listenerIds_[axis] = 0;
    }
}

}  // namespace eng
