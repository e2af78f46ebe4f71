/*
 * Passes queries and layer rules straight to the engine's PhysicsWorld, turning "ignore" into its
 * opposite, "touch".
 */
#include "platform/physics/physics_2d.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    return Engine::System<PhysicsWorld>().Raycast(origin, direction, distance, layerMask);
}

void Physics2D::SyncTransforms() { Engine::System<PhysicsWorld>().SyncTransforms(); }

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    Engine::System<PhysicsWorld>().SetLayersTouch(a, b, !ignore);
}

// A layer outside 0..31 counts as touching in the world, so this returns false for it.
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return !Engine::System<PhysicsWorld>().LayersTouch(a, b); }
