/*
 * Declares the shared entry point to the pools; its own object is also the parent under which idle
 * instances are kept.
 */
#pragma once
#include "foundation/singleton.h"
#include <map>
#include <memory>
#include <string>

class Pool;
namespace eng {
class Template;
class Transform;
}  // namespace eng

// One pool per template, for course objects and flying gold icons.
class SmartPool : public Singleton<SmartPool> {
public:
    static constexpr int DEFAULT_POOL_SIZE = 5;
    SmartPool();
    // Defined in the source file because unique_ptr needs the complete Pool type to delete it.
    ~SmartPool() override;

    eng::GameObject* Container() const { return gameObject(); }
    void Init(eng::Template* tmpl, int quantity);
    eng::GameObject* Spawn(eng::Template* tmpl, eng::Transform* parent);
    void Despawn(eng::GameObject* obj);
    void Preload(eng::Template* tmpl, int quantity);
    void PreloadResource(const std::string& folder, int quantity);

    std::map<eng::Template*, std::unique_ptr<Pool>> pools;
};
