#pragma once
#include "gameplay/course_objects/npc.h"

// The marker at the end of the course. Only a picture: the run is won by distance, not by
// touching it.
class FinishObj : public NPC {};
