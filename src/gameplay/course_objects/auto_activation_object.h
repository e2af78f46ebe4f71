#pragma once
#include "gameplay/course_objects/npc.h"

class AudioSource;
class Collider2D;
class Sequence;
class SkeletonAnimation;

// A course object that sets itself off when the cat's distance reaches it: it enables its own
// collider and drops what hangs above with a sound.
class AutoActivationObject : public NPC {
public:
    Collider2D* coll = nullptr;  // on the object itself
    SkeletonAnimation* anim = nullptr;
    AudioSource* audioSource = nullptr;

    static constexpr double DROP_DELAY = 0.2;

    void Awake() override;
    void OnEnable() override;
    void OnInit() override;
    // Hosted by the gameplay controller: waits for the cat, then drops.
    Sequence OnActive();
};
