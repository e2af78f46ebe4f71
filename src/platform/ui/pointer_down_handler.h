#pragma once

namespace eng {

struct PointerEvent;

// Mixed into a component that wants to know when a press on it starts and ends.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent* eventData) = 0;
    virtual void OnPointerUp(PointerEvent* /*eventData*/) {}
};

}  // namespace eng
