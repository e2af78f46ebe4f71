#pragma once
#include "platform/core/behaviour.h"

// Sizes the interface particle effect on this object to the screen's height, once.
class UIParticleController : public Behaviour {
public:
    void Awake() override;
};
