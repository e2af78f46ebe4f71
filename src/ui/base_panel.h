#pragma once
#include "platform/core/behaviour.h"

// Every screen and popup: shown and hidden by switching its object on and off.
class BasePanel : public eng::Behaviour {
public:
    virtual void Show();
    // Switching the object off also ends every sequence the panel started.
    virtual void Hide();
    // Show, then draw above the siblings.
    virtual void ForceShow();
    bool IsShowing() const;
};
