/*
 * Runs a stored builder either to make live trees or to make one cached prototype. For the
 * prototype, new roots are diverted into a local list instead of the scene, and every object is
 * marked before construction ends.
 */
#include "platform/core/template.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include <vector>

namespace eng {

Template::Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}
Template::~Template() = default;

GameObject* Template::Prototype() {
    if (prototype_) return prototype_.get();
    std::vector<std::unique_ptr<GameObject>> holder;
    auto*& sink = Engine::RootSink();
    auto* saved = sink;
    // The previous sink is put back below, so a prototype can be built while another one is under
    // construction.
    sink = &holder;
    Engine::BeginConstruction();
    GameObject* root = builder_(nullptr);
    // Everything built here stays a prototype: never woken, never updated.
    for (auto& o : holder) o->prototype_ = true;
    std::vector<GameObject*> stack;
    for (auto& o : holder) stack.push_back(o.get());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->prototype_ = true;
        for (auto& ch : g->children_) stack.push_back(ch.get());
    }
    Engine::EndConstruction();
    sink = saved;
    // Only the tree the builder returned is kept; other roots it made are freed with the holder.
    for (auto& o : holder)
        if (o.get() == root) prototype_ = std::move(o);
    return prototype_.get();
}

GameObject* Template::Instantiate(Transform* parent) const {
    Engine::BeginConstruction();
    GameObject* root = builder_(parent);
    Engine::EndConstruction();
    return root;
}

void Template::DropPrototype() { prototype_.reset(); }

}  // namespace eng
