#pragma once
#include <cstdint>

namespace eng {

class GameObject;

// A weak reference to a game object: slot plus generation, so a destroyed (or reused) slot
// resolves to null instead of a dangling pointer.
struct ObjectHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 never names a live object

    GameObject* Resolve() const;
    bool Alive() const { return Resolve() != nullptr; }
    explicit operator bool() const { return Alive(); }
    bool operator==(const ObjectHandle&) const = default;

    static ObjectHandle Register(GameObject* obj);
    static void Release(ObjectHandle h);
};

// A component pointer that is only handed out while its object lives.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* p);
    T* Get() const { return handle_.Alive() ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    const ObjectHandle& handle() const { return handle_; }

private:
    ObjectHandle handle_;
    T* ptr_ = nullptr;
};

}  // namespace eng
