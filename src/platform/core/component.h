/*
 * Links a component to its owning object through a back pointer that only GameObject, as a friend,
 * can set.
 */
#pragma once
#include "platform/core/object_handle.h"

namespace eng {

class GameObject;
class Transform;

// Anything attached to a game object. Owned by its object.
class Component {
public:
    virtual ~Component() = default;
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    ObjectHandle handle() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
};

// Keeps the owner's handle beside the raw pointer; a null pointer gets a default handle.
template <class T>
Weak<T>::Weak(T* p) : handle_(p ? p->handle() : ObjectHandle{}), ptr_(p) {}

}  // namespace eng
