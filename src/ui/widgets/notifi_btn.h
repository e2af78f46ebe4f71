#pragma once
#include "platform/ui/button.h"

namespace eng { class GameObject; }

// A button with a small mark over it: its first child, off until someone switches it on.
class NotifiBtn : public eng::Button {
public:
    eng::GameObject* notifiIcon = nullptr;

    void SetNotifi(bool isActive);
    bool IsOnNotifiIcon() const;

    void OnCreate() override;
};
