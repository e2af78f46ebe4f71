#pragma once
#include "platform/core/vector2.h"
#include "platform/physics/ray_hit.h"
#include <cstdint>
#include <limits>

namespace eng {

// Queries on the 2D physics world.
class Physics {
public:
    // The closest enabled collider on a layer of `layerMask` along the ray, triggers included.
    // A collider that contains the origin is not struck (the ray leaves it through no edge).
    // Colliders moved since the last step are found once per phase of the frame, see PhysicsWorld.
    static RayHit CastRay(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                uint32_t layerMask = 0xFFFFFFFFu);
    // Pushes every moved collider's transform to its body now, for casts right after a move.
    static void SyncTransforms();
    // Colliders on layers a and b make no contacts (or make them again); a pair may be one layer.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
};

}  // namespace eng
