#pragma once

namespace eng {

struct PointerEvent;

// Mixed into a component that scrolls under a mouse wheel (or a touchpad's two-finger swipe)
// over it or anything inside it.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEvent* eventData) = 0;
};

}  // namespace eng
