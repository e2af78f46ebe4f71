#pragma once
#include "gameplay/course_objects/npc.h"

class Collider2D;

// Picked up at a touch: the win panel then hands out a random item.
class GiftObject : public NPC {
public:
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnAction() override;
};
