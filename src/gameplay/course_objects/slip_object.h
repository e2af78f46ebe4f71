#pragma once
#include "gameplay/course_objects/npc.h"

namespace eng { class Collider2D; }

// A slippery patch: a held cat slides on by -sliceSpeed; a running cat only sounds different.
class SlipObject : public NPC {
public:
    float sliceSpeed = 0;  // negative slides the cat forwards

    void OnTriggerBegin(eng::Collider2D* other) override;
    void OnTriggerStay(eng::Collider2D* other) override;
    void OnTriggerEnd(eng::Collider2D* other) override;
};
