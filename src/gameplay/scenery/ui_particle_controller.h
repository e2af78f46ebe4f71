#pragma once
#include "platform/core/behaviour.h"

// Sizes the interface particle effect on this object to the screen's height, once.
class UIParticleController : public eng::Behaviour {
public:
    void OnCreate() override;
};
