#pragma once
#include "gameplay/course_objects/npc.h"

namespace eng {
class AudioSource;
class Collider2D;
class SkeletonAnimation;
class TrackEntry;
}  // namespace eng

// A bird on the street that blocks the dog's view only until the cone touches it: then it flies
// off and the rays pass where it sat.
class RealBirdObject : public NPC {
public:
    eng::SkeletonAnimation* anim = nullptr;
    eng::Collider2D* col = nullptr;  // on the object itself: what the rays hit
    eng::AudioSource* audioSource = nullptr;

    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    // From the vision cone, maybe many times a frame.
    void OnAction() override;
    void OnDisableObject() override;

private:
    void OnAnimationComplete(const eng::TrackEntry& entry);
};
