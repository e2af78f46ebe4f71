/*
 * Static front that forwards each call to the engine's PhysicsWorld and keeps no state of its own.
 */
#include "platform/physics/physics.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

namespace eng {

RayHit Physics::CastRay(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    return Engine::System<PhysicsWorld>().CastRay(origin, direction, distance, layerMask);
}

void Physics::SyncTransforms() { Engine::System<PhysicsWorld>().SyncTransforms(); }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // The world stores which layers touch, the opposite of ignore, so the flag is inverted here
    // and again when read.
    Engine::System<PhysicsWorld>().SetLayersTouch(a, b, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) { return !Engine::System<PhysicsWorld>().LayersTouch(a, b); }

}  // namespace eng
