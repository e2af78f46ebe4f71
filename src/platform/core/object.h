#pragma once
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include <functional>
#include <string>

namespace eng {

class Template;

// Scene-wide operations on objects.
class Object {
public:
    static GameObject* Instantiate(Template* t, Transform* parent = nullptr);
    static GameObject* Instantiate(const std::string& templateName, Transform* parent = nullptr);
    // Deferred to the end of the frame; the object gets no more updates from now on.
    static void Destroy(GameObject* obj);
    static void KeepAcrossScenes(GameObject* obj) { SceneManager::KeepAcrossScenes(obj); }

    // Every object of the loaded scenes, depth first in sibling order.
    static void ForEach(const std::function<void(GameObject*)>& fn);
    template <class T> static T* FindInScene(bool includeInactive = false) {
        T* found = nullptr;
        ForEachUntil([&](GameObject* o) {
            if (!includeInactive && !o->activeInHierarchy()) return false;
            found = o->GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    static GameObject* FindByPath(const std::string& pathSuffix, bool activeOnly = true);

private:
    static void ForEachUntil(const std::function<bool(GameObject*)>& fn);
};

}  // namespace eng
