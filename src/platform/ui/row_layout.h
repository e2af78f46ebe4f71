#pragma once
#include "platform/core/behaviour.h"

namespace eng {

class RectTransform;

// Lays its active children side by side in child order (or the reverse), the row centred on its own centre: a
// label beside a badge stays in the middle when the badge is hidden. A child holding a text
// counts as wide as its words (centred text in a wider box), other children as their width.
class RowLayout : public Behaviour {
public:
    float spacing = 0;
    bool reversed = false;  // the last child leftmost

    void Arrange();
    void OnEnable() override { Arrange(); }
    // Before the frame is drawn: children shown or hidden this frame are laid out already.
    void LateUpdate() override { Arrange(); }

private:
    static float WidthOf(RectTransform* rt);
};

}  // namespace eng
