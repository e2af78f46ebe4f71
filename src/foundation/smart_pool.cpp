/*
 * Routes each spawn to the pool of its template, creating that pool on first use, and each despawn
 * back through the object's PoolIdentify.
 */
#include "foundation/smart_pool.h"
#include "foundation/singleton_impl.h"
#include "foundation/pool.h"
#include "foundation/pool_identify.h"
#include "platform/core/resources.h"
#include "platform/core/transform.h"
#include <vector>

using namespace eng;

SmartPool::SmartPool() = default;
SmartPool::~SmartPool() = default;

void SmartPool::Init(Template* tmpl, int quantity) {
    // An existing pool is kept, whatever quantity is asked for.
    if (tmpl && !pools.count(tmpl)) pools[tmpl] = std::make_unique<Pool>(tmpl, quantity);
}

GameObject* SmartPool::Spawn(Template* tmpl, Transform* parent) {
    Init(tmpl, DEFAULT_POOL_SIZE);
    auto it = pools.find(tmpl);
    // Only a null template gets here without a pool, and it yields null.
    return it == pools.end() ? nullptr : it->second->Spawn(parent);
}

void SmartPool::Despawn(GameObject* obj) {
    if (!obj) return;
    auto* id = obj->GetComponent<PoolIdentify>();
    // A pool of an earlier SmartPool went with it; such an object is only put away.
    bool ours = false;
    // Compares addresses only, since id->pool may point to a destroyed pool and must not be
    // followed yet.
    if (id)
        for (auto& [t, p] : pools) ours = ours || p.get() == id->pool;
    if (!id || !ours) {
        obj->SetActive(false);
        return;
    }
    obj->transform()->SetParent(Container()->transform(), true);
    id->pool->Despawn(obj);
}

void SmartPool::Preload(Template* tmpl, int quantity) {
    Init(tmpl, quantity);
    std::vector<GameObject*> made;
    for (int i = 0; i < quantity; ++i) made.push_back(Spawn(tmpl, nullptr));
    // Returned only after all are spawned; returning each at once would hand out the same object
    // again.
    for (auto* o : made) Despawn(o);
}

void SmartPool::PreloadResource(const std::string& folder, int quantity) {
    for (Template* t : Resources::LoadAllTemplates(folder)) Preload(t, quantity);
}

template class Singleton<SmartPool>;
