#pragma once
#include "platform/core/engine_system.h"
#include "platform/core/system_order.h"
#include "platform/core/vector2.h"
#include "platform/physics/ray_hit.h"
#include <cstdint>
#include <memory>

namespace eng {

class Collider2D;

// Each enabled collider is a Box2D shape that follows its transform, filed in a tree by layer; after each
// fixed step the trigger contacts that began, continue or ended are told to both objects.
class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    SystemOrder Order() const override { return SystemOrder::Physics; }
    void FixedStep() override;
    // Each phase may have moved transforms: the next ray cast looks for moved colliders again.
    void EarlyUpdate() override { MarkStale(); }
    void AfterUpdate() override { MarkStale(); }
    void EndOfFrame() override { MarkStale(); }
    void MarkStale();

    // Before casting, pushes colliders moved since the last sync, once per phase of the frame (or
    // after MarkStale / SyncTransforms); within one phase a cast sees what the phase's first cast saw.
    RayHit CastRay(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask);
    void SyncTransforms();
    int ColliderCount() const;
    int ContactCount() const;  // trigger contacts being reported
    // Pairs of colliders the last step looked at, standing neighbours and fresh candidates: its
    // work, which grows with the contacts that may happen, not with the square of a crowd.
    int PairsLookedAt() const;
    // Whether colliders on layers a and b make contacts at all (by default every pair does). A
    // crowd nobody listens to among itself costs nothing per pair once its layers are kept apart.
    void SetLayersTouch(int a, int b, bool touch);
    bool LayersTouch(int a, int b) const;

    // Called by colliders as they are switched on and off.
    void Add(Collider2D* c);
    // With `notify`, both sides of each contact it had are told it ended.
    void Remove(Collider2D* c, bool notify);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
