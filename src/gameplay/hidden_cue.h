#pragma once
#include "platform/core/behaviour.h"

namespace eng { class SpriteRenderer; }
class RunView;

// The mark over the cat that tells the player it is hidden: shown while the dog's cone is out,
// the cat stands still and has not been seen.
class HiddenCue : public eng::Behaviour {
public:
    eng::SpriteRenderer* mark = nullptr;
    RunView* run = nullptr;

    void LateUpdate() override;
};
