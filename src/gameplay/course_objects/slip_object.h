#pragma once
#include "gameplay/course_objects/npc.h"

class Collider2D;

// A slippery patch: a held cat slides on by -sliceSpeed; a running cat only sounds different.
class SlipObject : public NPC {
public:
    float sliceSpeed = 0;  // negative slides the cat forwards

    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerStay2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
};
