#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/object_handle.h"
#include "platform/core/vector2.h"
#include "platform/ui/drag_handler.h"
#include "platform/ui/scroll_handler.h"

namespace eng {

class RectTransform;
class Scrollbar;

// A view onto content larger than itself: a drag moves the content's anchored position, kept
// within the content's bounds, and it glides on a little after release. Linked scrollbars
// show the position and move the content when their value is set.
class ScrollRect : public Behaviour, public DragHandler, public ScrollHandler {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // its own rectangle when none
    bool horizontal = true;
    bool vertical = false;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    Scrollbar* horizontalScrollbar = nullptr;
    Scrollbar* verticalScrollbar = nullptr;
    float scrollSensitivity = 120;  // canvas units a wheel notch moves the content

    // 0..1 on each axis: 0 shows the content's left (bottom) end, 1 its right (top) end.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    void OnBeginDrag(PointerEvent* eventData) override;
    void OnDrag(PointerEvent* eventData) override;
    void OnEndDrag(PointerEvent* eventData) override;
    // The wheel: up the page shows what is above; sideways only from a sideways wheel or swipe.
    void OnScroll(PointerEvent* eventData) override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* View() const;
    float Normalized(int axis) const;
    void SetNormalized(int axis, float n);
    // Moves the content to anchored position `p` on the enabled axes, within bounds; returns
    // the axes that hit a bound.
    void MoveTo(Vector2 p, bool hit[2]);
    void Bind();
    void Unbind();
    void SyncBars();

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 prevPosition_;
    Vector2 velocity_;
    Weak<Scrollbar> boundBars_[2];
    int listenerIds_[2] = {0, 0};
    bool syncing_ = false;
};

}  // namespace eng
