#pragma once

class SettingPopup;
namespace eng { class Transform; }

// The settings popup's object tree, built hidden under the interface canvas.
class SettingPopupLayout {
public:
    static SettingPopup* Build(eng::Transform* parent);
};
