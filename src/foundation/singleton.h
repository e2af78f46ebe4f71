#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/object_handle.h"
#include <string>
#include <typeinfo>

// A scene component reachable from anywhere: found in the loaded scenes on first use, or made.
template <class T>
class Singleton : public Behaviour {
public:
    bool dontDestroyOnLoad = false;

    static T* Instance() {
        if (T* t = _instance.Get()) return t;
        if (T* found = Object::FindInScene<T>()) {
            _instance = Weak<T>(found);
            return found;
        }
        GameObject* go = GameObject::Create(ShortName());
        T* made = go->AddComponent<T>();
        // Awake may have recorded it already; recording again is harmless.
        _instance = Weak<T>(made);
        return made;
    }
    static bool HasInstance() { return _instance.Get() != nullptr; }

    // The creation step: record this instance and keep it across loads when asked to.
    void Awake() override {
        _instance = Weak<T>(static_cast<T*>(this));
        if (dontDestroyOnLoad) Object::KeepAcrossScenes(gameObject());
    }

protected:
    static inline Weak<T> _instance;

private:
    static std::string ShortName() {
        std::string n = typeid(T).name();
        size_t i = 0;
        while (i < n.size() && n[i] >= '0' && n[i] <= '9') ++i;  // drop the mangled length
        return n.substr(i);
    }
};
