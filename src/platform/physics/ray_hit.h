#pragma once
#include "platform/core/vector2.h"

namespace eng {

class Collider2D;

// What a ray struck first; false when it struck nothing.
struct RayHit {
    Collider2D* collider = nullptr;
    Vector2 point;        // on the collider's edge
    float distance = 0;   // from the ray's origin
    float fraction = 0;   // distance / the ray's length
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace eng
