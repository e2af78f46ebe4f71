#pragma once
#include "gameplay/course_objects/npc.h"

namespace eng { class Collider2D; }

// A moving walkway: carries the cat by -sliceSpeed while it stands on it, running or held.
class SliceObject : public NPC {
public:
    float sliceSpeed = 0;  // negative carries the cat forwards

    // Every step of contact, the first (the enter) included.
    void OnTriggerBegin(eng::Collider2D* other) override { OnTriggerStay(other); }
    void OnTriggerStay(eng::Collider2D* other) override;
};
