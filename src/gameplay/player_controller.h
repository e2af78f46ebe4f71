#pragma once
#include <string>
#include "platform/core/behaviour.h"

class AudioSource;
class Collider2D;
class SkeletonAnimation;
struct AnimationEvent;

// The cat: holding the screen stops it, a free screen lets it run. It never moves along the
// street itself; the street scrolls under it.
class PlayerController : public Behaviour {
public:
    SkeletonAnimation* anim = nullptr;  // track 0 throughout
    bool isMoving = false;
    float speedMove = 3;  // world units per second of physics time
    Collider2D* coll = nullptr;
    AudioSource* audioSource = nullptr;
    float startSpeed = 0;
    bool isSlice = false;
    float DistanceTraveled() const;
    bool IsMoving() const { return isMoving; }

    void SetAnimation(const std::string& name, bool loop, bool clearTrack, bool resetBone);
    void SetSkin(const std::string& skinName);
    void SetActiveCollider(bool active);
    void SetTimeScaleAnim(float value);

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // A named moment of the cat's animation; "on_ground" is a footfall.
    void OnAnimationEvent(const AnimationEvent& e);
};
