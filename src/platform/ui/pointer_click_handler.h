#pragma once

namespace eng {

struct PointerEvent;

// Mixed into a component that wants clicks: a press and a release both on it (or its children).
// Callers may pass nullptr to simulate a click.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent* eventData) = 0;
};

}  // namespace eng
