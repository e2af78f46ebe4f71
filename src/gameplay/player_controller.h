#pragma once
#include <string>
#include "platform/core/behaviour.h"

namespace eng {
class AudioSource;
class Collider2D;
class SkeletonAnimation;
struct AnimationEvent;
}  // namespace eng
class RunView;

// The cat: holding the screen stops it, a free screen lets it run. It never moves along the
// street itself; the street scrolls under it.
class PlayerController : public eng::Behaviour {
public:
    eng::SkeletonAnimation* anim = nullptr;  // track 0 throughout
    bool isMoving = false;
    float speedMove = 3;  // world units per second of physics time
    eng::Collider2D* coll = nullptr;
    eng::AudioSource* audioSource = nullptr;
    float startSpeed = 0;
    bool isSlice = false;
    RunView* run = nullptr;  // set with the cat by the controller
    float DistanceTraveled() const;
    bool IsMoving() const { return isMoving; }

    void SetAnimation(const std::string& name, bool loop, bool clearTrack, bool resetBone);
    void SetSkin(const std::string& skinName);
    void SetActiveCollider(bool active);
    void SetTimeScaleAnim(float value);

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // A named moment of the cat's animation; "on_ground" is a footfall.
    void OnAnimationEvent(const eng::AnimationEvent& e);
};
