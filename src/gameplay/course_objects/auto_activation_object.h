#pragma once
#include "gameplay/course_objects/npc.h"

namespace eng {
class AudioSource;
class Collider2D;
class Sequence;
class SkeletonAnimation;
}  // namespace eng

// A course object that sets itself off when the cat's distance reaches it: it enables its own
// collider and drops what hangs above with a sound.
class AutoActivationObject : public NPC {
public:
    eng::Collider2D* coll = nullptr;  // on the object itself
    eng::SkeletonAnimation* anim = nullptr;
    eng::AudioSource* audioSource = nullptr;

    static constexpr double DROP_DELAY = 0.2;

    void OnCreate() override;
    void OnEnable() override;
    void OnInit() override;
    // Hosted by the gameplay controller: waits for the cat, then drops.
    eng::Sequence OnActive();
};
