#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/ui/ui_event.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

// An on/off switch: swaps its on look for its off look and tells its owner about each press.
class ToggleBtn : public eng::Behaviour {
public:
    using OnEnableChangeDelegate = eng::UiEvent<bool>;

    std::vector<eng::GameObject*> ons;   // shown while on
    std::vector<eng::GameObject*> offs;  // shown while off
    eng::Button* btn = nullptr;          // the button on this object, found on creation
    OnEnableChangeDelegate onEnableChange;

    bool IsEnable() const { return isEnable; }
    // Stores and notifies, leaving the look alone.
    void IsEnable(bool value);
    // Stores and shows the look, without notifying.
    void SetEnable(bool enable);
    void OnClick();

    void OnCreate() override;

private:
    bool isEnable = true;
};
