#pragma once
#include "foundation/singleton.h"
#include <map>
#include <memory>
#include <string>

class Pool;
class Template;
class Transform;

// One pool per template, for course objects and flying gold icons.
class SmartPool : public Singleton<SmartPool> {
public:
    static constexpr int DEFAULT_POOL_SIZE = 5;
    SmartPool();
    ~SmartPool() override;

    GameObject* Container() const { return gameObject(); }
    void Init(Template* prefab, int quantity);
    GameObject* Spawn(Template* prefab, Transform* parent);
    void Despawn(GameObject* obj);
    void Preload(Template* prefab, int quantity);
    void PreloadResource(const std::string& folder, int quantity);

    std::map<Template*, std::unique_ptr<Pool>> pools;
};
