/*
 * Names the layers, switches off contacts among course objects and obstacles, and builds the mask
 * for the cone's rays; all three work from the layer numbers in the header.
 */
#include "gameplay/layers.h"
#include "platform/physics/layer_set.h"
#include "platform/physics/physics.h"

using namespace eng;

void Layers::RegisterNames() {
    LayerSet::SetLayerName(PLAYER, "Player");
    LayerSet::SetLayerName(COURSE_OBJECT, "CourseObject");
    LayerSet::SetLayerName(OBSTACLE, "Obstacle");
    LayerSet::SetLayerName(FINISH_LINE, "FinishLine");
}

void Layers::KeepCourseObjectsApart() {
    Physics::IgnoreLayerCollision(COURSE_OBJECT, COURSE_OBJECT);
    Physics::IgnoreLayerCollision(OBSTACLE, OBSTACLE);
    Physics::IgnoreLayerCollision(COURSE_OBJECT, OBSTACLE);
}

// COURSE_OBJECT and FINISH_LINE are left out, so rays pass through them.
unsigned Layers::ViewMask() { return LayerSet::GetMask({PLAYER, OBSTACLE}); }
