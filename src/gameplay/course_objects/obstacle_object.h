#pragma once
#include "gameplay/course_objects/npc.h"

// Something on the street to hide under. Its template's collider, on the layer that stops the
// dog's rays, does the hiding; an obstacle with id 0 also stops a driving car.
class ObstacleObject : public NPC {};
