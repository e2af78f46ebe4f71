#pragma once
#include "ui/base_panel.h"

namespace eng { class Button; }
class ToggleBtn;

// Music, sound effects and haptics, each switch written straight into the player record.
class SettingPopup : public BasePanel {
public:
    eng::Button* closeBtn = nullptr;
    ToggleBtn* toggleBgm = nullptr;
    ToggleBtn* toggleSfx = nullptr;
    ToggleBtn* toggleVib = nullptr;

    void Hide() override;
    // First shown: the switches take the record's values once for the life of the scene.
    void OnCreate() override;
};
