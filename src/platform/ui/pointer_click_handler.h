#pragma once

struct PointerEventData;

// Mixed into a component that wants clicks: a press and a release both on it (or its children).
// Callers may pass nullptr to simulate a click.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData* eventData) = 0;
};
