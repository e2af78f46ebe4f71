#pragma once
#include "platform/core/behaviour.h"
#include "platform/ui/drag_handler.h"
#include "platform/ui/ui_event.h"

namespace eng {

class RectTransform;

// A bar with a handle: value 0..1 places the handle along the bar, size 0..1 is the handle's
// share of it. The handle's anchors follow; dragging the bar moves the value.
class Scrollbar : public Behaviour, public DragHandler {
public:
    enum class Direction { LeftToRight, BottomToTop };

    RectTransform* handleRect = nullptr;
    Direction direction = Direction::LeftToRight;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    void SetSize(float s);

    void OnDrag(PointerEvent* eventData) override;
    void OnEnable() override { UpdateHandle(); }

private:
    void UpdateHandle();
    float value_ = 0;
    float size_ = 0.2f;
};

}  // namespace eng
