#pragma once

struct PointerEventData;

// Mixed into a component that follows a drag that started on it. A drag starts once the pointer
// has moved a few pixels while held; it cancels the click of the press.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(PointerEventData* eventData) {}
    virtual void OnDrag(PointerEventData* eventData) = 0;
    virtual void OnEndDrag(PointerEventData* eventData) {}
};
