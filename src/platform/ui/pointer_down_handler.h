#pragma once

struct PointerEventData;

// Mixed into a component that wants to know when a press on it starts and ends.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData* eventData) = 0;
    virtual void OnPointerUp(PointerEventData* eventData) {}
};
