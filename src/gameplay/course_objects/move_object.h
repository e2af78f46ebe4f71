#pragma once
#include "gameplay/course_objects/npc.h"

namespace eng {
class AudioSource;
class Collider2D;
class SkeletonAnimation;
}  // namespace eng

// A vehicle that starts driving when the cat touches it and parks at the obstacle with id 0.
class MoveObject : public NPC {
public:
    static constexpr int STOP_OBSTACLE_ID = 0;

    float speed = 0;  // editor-set: along local x, units per second; positive drives right
    bool isMove = false;
    eng::SkeletonAnimation* anim = nullptr;
    eng::AudioSource* audioSource = nullptr;

    void OnCreate() override;
    void FixedUpdate() override;
    void OnTriggerBegin(eng::Collider2D* other) override;
    // One physics step of driving.
    void OnAction() override;
    void OnDisableObject() override;
};
