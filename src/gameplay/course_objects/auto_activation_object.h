#pragma once
#include "gameplay/course_objects/npc.h"

class Sequence;

// A course object that sets itself off when the cat's distance reaches it.
class AutoActivationObject : public NPC {
public:
    // Hosted by the gameplay controller.
    Sequence OnActive();
};
