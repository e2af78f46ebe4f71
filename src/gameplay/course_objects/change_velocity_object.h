#pragma once
#include "gameplay/course_objects/npc.h"

namespace eng { class Collider2D; }
class PlayerController;

// Adds its bonus to the cat's speed while the cat touches it; a negative bonus slows.
class ChangeVelocityObject : public NPC {
public:
    // The slowing patch restarts the cat's run when it steps on and off.
    static constexpr int32_t SLOW_PATCH_ID = 404;

    float bonusSpeed = 0;

    void OnTriggerBegin(eng::Collider2D* other) override;
    void OnTriggerEnd(eng::Collider2D* other) override;

private:
    void Change(PlayerController* cat, float by);
};
