#pragma once
#include "platform/core/object_handle.h"
#include <vector>

class GameObject;
class Template;
class Transform;

// Instances of one template, reused instead of made and destroyed.
class Pool {
public:
    Pool(Template* prefab, int initialQuantity);
    GameObject* Spawn(Transform* parent);
    void Despawn(GameObject* obj);

    int nextId = 0;
    std::vector<ObjectHandle> inactive;  // a stack: last in, first out

private:
    Template* template_;
};
