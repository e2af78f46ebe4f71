/*
 * Creates, destroys and searches game objects across the scenes. The searches share ForEachUntil,
 * which walks the ordinary roots and then the persistent ones, parent before children, until a
 * callback returns true.
 */
#include "platform/core/object.h"
#include "platform/core/engine.h"
#include "platform/core/resources.h"
#include "platform/core/template.h"

namespace eng {

// A null template gives null, so the overload by name can pass on a failed lookup unchecked.
GameObject* Object::Instantiate(Template* t, Transform* parent) { return t ? t->Instantiate(parent) : nullptr; }
GameObject* Object::Instantiate(const std::string& name, Transform* parent) {
    return Instantiate(Resources::LoadTemplate(name), parent);
}
void Object::Destroy(GameObject* obj) { Engine::QueueDestroy(obj); }

namespace {
bool Walk(GameObject* o, const std::function<bool(GameObject*)>& fn) {
    if (fn(o)) return true;
    // Goes by index and reads the size each turn, so children fn appends are visited too.
    for (size_t i = 0; i < o->children().size(); ++i)
        if (Walk(o->children()[i].get(), fn)) return true;
    return false;
}
}  // namespace

void Object::ForEachUntil(const std::function<bool(GameObject*)>& fn) {
    for (auto* list : {&SceneManager::Roots(), &SceneManager::PersistentRoots()})
        for (size_t i = 0; i < list->size(); ++i)
            if (Walk((*list)[i].get(), fn)) return;
}

void Object::ForEach(const std::function<void(GameObject*)>& fn) {
    ForEachUntil([&](GameObject* o) { fn(o); return false; });
}

GameObject* Object::FindByPath(const std::string& suffix, bool activeOnly) {
    GameObject* found = nullptr;
    ForEachUntil([&](GameObject* o) {
        if (activeOnly && !o->activeInHierarchy()) return false;
        std::string p = o->Path();
        // Matches whole path parts: "Panel/OK" fits "Root/Panel/OK" but not "Root/BigPanel/OK",
        // where the character before the match is 'g'.
        if (p.size() >= suffix.size() && p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0 &&
            (p.size() == suffix.size() || p[p.size() - suffix.size() - 1] == '/')) {
            found = o;
            return true;
        }
        return false;
    });
    return found;
}

}  // namespace eng
