#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/vector2.h"
#include <cstdint>

namespace eng {

class GameObject;
class PhysicsWorld;

// A 2D shape on its object, for trigger contacts and ray casts. The physics world follows the
// object's transform; nothing is ever pushed around by the solver.
class Collider2D : public Behaviour {
public:
    Vector2 offset;          // centre in the object's local space
    bool isTrigger = false;  // contacts are reported only when at least one side is a trigger

    ~Collider2D() override;
    GameObject* attachedObject() const { return gameObject(); }

    void OnEnable() override;
    void OnDisable() override;

    // The shape in the object's local space, before scale.
    struct Shape {
        enum class Kind : uint8_t { Box, Circle } kind = Kind::Box;
        Vector2 size;      // box
        float radius = 0;  // circle
    };
    virtual Shape LocalShape() const = 0;

protected:
    // The subclass's size fields, read directly so a ray cast can tell cheaply whether they changed.
    const float* dims_ = nullptr;
    int dimCount_ = 0;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;  // set while the collider has a body
    uint64_t id_ = 0;
    int32_t slot_ = -1;
};

}  // namespace eng
