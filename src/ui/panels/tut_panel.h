#pragma once
#include "ui/base_panel.h"

namespace eng {
class RectTransform;
class SkeletonGraphic;
}  // namespace eng

// The hide-behind-the-boxes hint of the first level: everything stands still until the next
// touch, which is also the player's first hold; an arrow points at the boxes that hide the cat.
class TutPanel : public BasePanel {
public:
    static constexpr const char* HOLD = "hold";
    static constexpr float POINTER_GAP = 20;  // canvas units between the arrow's tip and the box

    eng::SkeletonGraphic* anim = nullptr;  // found among the children on creation
    eng::RectTransform* pointer = nullptr;  // editor-set: anchored at the canvas's bottom-left

    void Show() override;
    void Hide() override;

    void OnCreate() override;
    void Update() override;

private:
    // Over the cover nearest the cat, if the street has any in view.
    void PointAtCover();
};
