#pragma once
#include "platform/ui/button.h"

class GameObject;

// A button with a small mark over it: its first child, off until someone switches it on.
class NotifiBtn : public Button {
public:
    GameObject* notifiIcon = nullptr;

    void SetNotifi(bool isActive);
    bool IsOnNotifiIcon() const;

    void Awake() override;
};
