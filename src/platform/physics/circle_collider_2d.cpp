/*
 * Gives the unscaled radius; the size stays zero for circles.
 */
#include "platform/physics/circle_collider_2d.h"

namespace eng {

Collider2D::Shape CircleCollider2D::LocalShape() const { return {Shape::Kind::Circle, {}, radius}; }

}  // namespace eng
