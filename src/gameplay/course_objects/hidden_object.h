#pragma once
#include "gameplay/course_objects/npc.h"

// The picture in the interface that the course brings in and out at its milestones.
class HiddenObject : public NPC {
public:
    float showDistance = 0;

    void SetData(float distance, int id, float showDistance);
    void OnAction();
    void OnDisableObject() override;
};
