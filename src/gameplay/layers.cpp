#include "gameplay/layers.h"
#include "platform/physics/layer_mask.h"

void Layers::RegisterNames() {
    LayerMask::SetLayerName(PLAYER, "Player");
    LayerMask::SetLayerName(COURSE_OBJECT, "CourseObject");
    LayerMask::SetLayerName(OBSTACLE, "Obstacle");
}

unsigned Layers::ViewMask() { return LayerMask::GetMask({PLAYER, OBSTACLE}); }
