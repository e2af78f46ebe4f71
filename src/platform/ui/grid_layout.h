#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/vector2.h"

namespace eng {

// Lays its active children out in rows of `columns` cells from the top-left corner; with
// `fitContent` its own size follows them (a row of pages inside a scroll view).
class GridLayout : public Behaviour {
public:
    int columns = 1;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    bool fitContent = false;

    void Arrange();
    void OnEnable() override { Arrange(); }
    // Children come and go (pages of another tab), so every frame; a few dozen at most.
    void Update() override { Arrange(); }
};

}  // namespace eng
