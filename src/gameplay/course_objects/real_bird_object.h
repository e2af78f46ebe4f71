#pragma once
#include "gameplay/course_objects/npc.h"

class AudioSource;
class Collider2D;
class SkeletonAnimation;
class TrackEntry;

// A bird on the street that blocks the dog's view only until the cone touches it: then it flies
// off and the rays pass where it sat.
class RealBirdObject : public NPC {
public:
    SkeletonAnimation* anim = nullptr;
    Collider2D* col = nullptr;  // on the object itself: what the rays hit
    AudioSource* audioSource = nullptr;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    // From the vision cone, maybe many times a frame.
    void OnAction() override;
    void OnDisableObject() override;

private:
    void OnAnimationComplete(const TrackEntry& entry);
};
