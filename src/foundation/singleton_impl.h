/*
 * Bodies of the Singleton template: Instance() returns the recorded component, else one found in
 * the scene, else one added to a new object.
 */
#pragma once
#include <string>
#include <typeinfo>

#include "foundation/singleton.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace singleton_detail {
// With the Itanium naming used by GCC and Clang, "9SmartPool" becomes "SmartPool".
inline std::string ShortName(const char* mangled) {
    std::string n = mangled;
    size_t i = 0;
    while (i < n.size() && n[i] >= '0' && n[i] <= '9') ++i;  // drop the mangled length
    return n.substr(i);
}
}  // namespace singleton_detail

template <class T>
T* Singleton<T>::Instance() {
    if (T* t = _instance.Get()) return t;
    if (T* found = eng::Object::FindInScene<T>()) {
        _instance = eng::Weak<T>(found);
        return found;
    }
    eng::GameObject* go = eng::GameObject::Create(singleton_detail::ShortName(typeid(T).name()));
    T* made = go->AddComponent<T>();
    // OnCreate may have recorded it already; recording again is harmless.
    _instance = eng::Weak<T>(made);
    return made;
}

template <class T>
void Singleton<T>::OnCreate() {
    // Replaces whichever instance was recorded before, so the latest created wins.
    _instance = eng::Weak<T>(static_cast<T*>(this));
    if (dontDestroyOnLoad) eng::Object::KeepAcrossScenes(gameObject());
}
