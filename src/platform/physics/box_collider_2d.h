#pragma once
#include "platform/physics/collider_2d.h"

namespace eng {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};
    // Points at the live size, so the physics world notices a resize by comparing values.
    BoxCollider2D() { dims_ = &size.x; dimCount_ = 2; }
    Shape LocalShape() const override;
};

}  // namespace eng
