#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/ui/ui_event.h"

class Button;
class GameObject;

// An on/off switch: swaps its on look for its off look and tells its owner about each press.
class ToggleBtn : public Behaviour {
public:
    using OnEnableChangeDelegate = UiEvent<bool>;

    std::vector<GameObject*> ons;   // shown while on
    std::vector<GameObject*> offs;  // shown while off
    Button* btn = nullptr;          // the button on this object, found on creation
    OnEnableChangeDelegate onEnableChange;

    bool IsEnable() const { return isEnable; }
    // Stores and notifies, leaving the look alone.
    void IsEnable(bool value);
    // Stores and shows the look, without notifying.
    void SetEnable(bool enable);
    void OnClick();

    void Awake() override;

private:
    bool isEnable = true;
};
