#pragma once
#include "ui/base_panel.h"

namespace eng { class SkeletonGraphic; }

// The hold-to-stop hint of the first level: everything stands still until the next touch,
// which is also the player's first hold.
class TutPanel : public BasePanel {
public:
    static constexpr const char* HOLD = "hold";

    eng::SkeletonGraphic* anim = nullptr;  // found among the children on creation

    void Show() override;
    void Hide() override;

    void OnCreate() override;
    void Update() override;
};
