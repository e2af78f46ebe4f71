/*
 * Hands over the full, unscaled size; the physics world halves it.
 */
#include "platform/physics/box_collider_2d.h"

namespace eng {

Collider2D::Shape BoxCollider2D::LocalShape() const { return {Shape::Kind::Box, size, 0}; }

}  // namespace eng
