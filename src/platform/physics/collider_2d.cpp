#include "platform/physics/collider_2d.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

namespace eng {

Collider2D::~Collider2D() {
    // Only reached with a body when the object is freed without being disabled first: leave quietly.
    if (world_) world_->Remove(this, false);
}

void Collider2D::OnEnable() { Engine::System<PhysicsWorld>().Add(this); }

void Collider2D::OnDisable() {
    if (world_) world_->Remove(this, true);
}

}  // namespace eng
