#pragma once
#include "platform/core/behaviour.h"

namespace eng { class SkeletonAnimation; }

// A crate hanging over the street is drawn behind the dog on its ledge; once its fall has taken
// it past the ledge (the drop animation's "clear" event) it is drawn in front, over the cat it
// lands on. Sits beside the crate's skeleton.
class HangingCrate : public eng::Behaviour {
public:
    int hangingOrder = 0;
    int fallenOrder = 0;
    static constexpr const char* CLEAR_EVENT = "clear";

    void OnCreate() override;
    void OnEnable() override;  // every reuse from the pool hangs it up again
    void OnDestroy() override;

private:
    eng::SkeletonAnimation* anim_ = nullptr;
    int listener_ = 0;
};
