#pragma once
#include "platform/physics/collider_2d.h"

namespace eng {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    // Points at the live radius, so a changed value triggers a new sync.
    CircleCollider2D() { dims_ = &radius; dimCount_ = 1; }
    Shape LocalShape() const override;
};

}  // namespace eng
