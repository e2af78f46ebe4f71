#pragma once

namespace eng {

struct PointerEvent;

// Mixed into a component that follows a drag that started on it. A drag starts once the pointer
// has moved a few pixels while held; it cancels the click of the press.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(PointerEvent* /*eventData*/) {}
    virtual void OnDrag(PointerEvent* eventData) = 0;
    virtual void OnEndDrag(PointerEvent* /*eventData*/) {}
};

}  // namespace eng
