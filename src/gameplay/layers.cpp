#include "gameplay/layers.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics_2d.h"

void Layers::RegisterNames() {
    LayerMask::SetLayerName(PLAYER, "Player");
    LayerMask::SetLayerName(COURSE_OBJECT, "CourseObject");
    LayerMask::SetLayerName(OBSTACLE, "Obstacle");
    LayerMask::SetLayerName(FINISH_LINE, "FinishLine");
}

void Layers::KeepCourseObjectsApart() {
    Physics2D::IgnoreLayerCollision(COURSE_OBJECT, COURSE_OBJECT);
    Physics2D::IgnoreLayerCollision(OBSTACLE, OBSTACLE);
    Physics2D::IgnoreLayerCollision(COURSE_OBJECT, OBSTACLE);
}

unsigned Layers::ViewMask() { return LayerMask::GetMask({PLAYER, OBSTACLE}); }
