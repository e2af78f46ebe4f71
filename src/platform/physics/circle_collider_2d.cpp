#include "platform/physics/circle_collider_2d.h"

Collider2D::Shape CircleCollider2D::LocalShape() const { return {Shape::Kind::Circle, {}, radius}; }
