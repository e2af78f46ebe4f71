#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/rect.h"

namespace eng { class RectTransform; }

// Fits its own element vertically into the device's safe area; horizontal anchors stay.
class SafeArea : public eng::Behaviour {
public:
    // Orientation as last seen; UNSET until the first refresh, which therefore always applies.
    enum class Orientation { Unset, Portrait, Landscape };

    eng::RectTransform* panel = nullptr;
    eng::Rect lastSafeArea;
    Orientation lastScreenOrientation = Orientation::Unset;

    void OnEnable() override;
    void Update() override;

private:
    void Refresh();
};
