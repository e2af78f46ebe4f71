#pragma once
#include "gameplay/course_objects/npc.h"

namespace eng { class Collider2D; }

// Picked up at a touch: the win panel then hands out a random item.
class GiftObject : public NPC {
public:
    void OnTriggerBegin(eng::Collider2D* other) override;
    void OnAction() override;
};
