#pragma once
#include "platform/core/object_handle.h"
#include <vector>

namespace eng {
class GameObject;
class Template;
class Transform;
}  // namespace eng

// Instances of one template, reused instead of made and destroyed.
class Pool {
public:
    Pool(eng::Template* tmpl, int initialQuantity);
    eng::GameObject* Spawn(eng::Transform* parent);
    void Despawn(eng::GameObject* obj);

    int nextId = 0;
    std::vector<eng::ObjectHandle> inactive;  // a stack: last in, first out

private:
    eng::Template* template_;
};
