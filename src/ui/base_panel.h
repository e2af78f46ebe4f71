#pragma once
#include "platform/core/behaviour.h"

namespace eng { class Button; }

// Every screen and popup: shown and hidden by switching its object on and off.
class BasePanel : public eng::Behaviour {
public:
    // The button Enter presses on this panel, where a keyboard's focus starts; set by its layout,
    // null when the panel has no one main action.
    eng::Button* mainButton = nullptr;

    virtual void Show();
    // Switching the object off also ends every sequence the panel started.
    virtual void Hide();
    // Show, then draw above the siblings.
    virtual void ForceShow();
    bool IsShowing() const;
};
