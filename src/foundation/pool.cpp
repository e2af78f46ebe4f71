/*
 * Hands out instances of one template, taking the last returned first and instantiating only when
 * no live one is left. New objects get a PoolIdentify pointing back here, by which SmartPool finds
 * their pool again.
 */
#include "foundation/pool.h"
#include "foundation/i_spawnable.h"
#include "foundation/pool_identify.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"
#include "platform/core/transform.h"
#include <algorithm>

using namespace eng;

Pool::Pool(Template* tmpl, int initialQuantity) : template_(tmpl) { inactive.reserve(initialQuantity); }

GameObject* Pool::Spawn(Transform* parent) {
    GameObject* obj = nullptr;
    // Destroyed objects left on the stack are skipped.
    while (!inactive.empty() && !obj) {
        ObjectHandle h = inactive.back();
        inactive.pop_back();
        obj = h.Resolve();
        if (obj && obj->destroyed()) obj = nullptr;
    }
    if (!obj) {
        obj = template_->Instantiate(parent);
        std::string base = template_->Prototype() ? template_->Prototype()->name : template_->name();
        // Pads to two digits: the first is base_00, the eleventh base_10.
        obj->name = base + (nextId < 10 ? "_0" : "_") + std::to_string(nextId);
        ++nextId;
        obj->AddComponent<PoolIdentify>()->pool = this;
    }
    // Runs before the reparenting and activation below.
    for (auto& c : obj->components())
        if (auto* s = dynamic_cast<ISpawnable*>(c.get())) s->OnSpawn();
    obj->transform()->SetParent(parent, true);
    obj->SetActive(true);
    return obj;
}

void Pool::Despawn(GameObject* obj) {
    if (!obj) return;
    ObjectHandle h = obj->handle();
    // A second entry would let two callers receive the same object.
    if (std::find(inactive.begin(), inactive.end(), h) == inactive.end()) inactive.push_back(h);
    obj->SetActive(false);
}
