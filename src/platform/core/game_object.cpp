/*
 * Builds the tree of objects and keeps each one's activation in step with its ancestors. A parent
 * owns its children, and the root sink owns objects without a parent. Create attaches the
 * transform, links the object into the tree and then calls RefreshActivation, which passes the
 * resulting state to the behaviours and on down the subtree.
 */
#include "platform/core/game_object.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/engine_assert.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene_manager.h"
#include "platform/core/sequence_scheduler.h"
#include "platform/core/transform.h"
#include <algorithm>

namespace eng {

GameObject::GameObject(std::string n) : name(std::move(n)) { handle_ = ObjectHandle::Register(this); }

GameObject::~GameObject() {
    // Children first, then our own components, while the handle still resolves.
    children_.clear();
    for (auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
            if (b->registered_) Engine::Unregister(b);
    found_.clear();
    components_.clear();
    // A component's destructor may call GetComponent and fill the cache again, so answers pointing
    // at freed components are dropped here.
    found_.clear();
    ObjectHandle::Release(handle_);
}

GameObject* GameObject::Create(const std::string& name, Transform* parent, bool rect) {
    std::unique_ptr<GameObject> obj(new GameObject(name));
    GameObject* raw = obj.get();
    if (rect)
        raw->Attach(std::make_unique<RectTransform>());
    else
        raw->Attach(std::make_unique<Transform>());
    Engine::NoteCreated(raw);
    if (parent) {
        GameObject* p = parent->gameObject();
        ENG_ASSERT(!p->destroyRequested_, "an object made under " + p->Path() + " after its destruction was asked for");
        raw->parent_ = p;
        // Copied before RefreshActivation, which returns early for a prototype, so nothing built
        // under one comes to life.
        raw->prototype_ = p->prototype_;
        raw->layer = p->layer;
        p->children_.push_back(std::move(obj));
    } else {
        Engine::RootSink()->push_back(std::move(obj));
    }
    raw->RefreshActivation();
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    ENG_ASSERT(!destroyRequested_, "a component added to " + Path() + " after its destruction was asked for");
    if (!transform_) {
        if (auto* t = dynamic_cast<Transform*>(c.get())) transform_ = t;
    } else {
        ENG_ASSERT(!dynamic_cast<Transform*>(c.get()), "a second transform on " + Path());
    }
    Component* raw = c.get();
    components_.push_back(std::move(c));
    // The cache remembers misses as null too; without this, a type asked for before it was added
    // would stay unfound.
    found_.clear();
    if (auto* b = dynamic_cast<Behaviour*>(raw))
        if (!held_ && !prototype_) b->SyncActivation(activeInHierarchy_);
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    RefreshActivation();
}

void GameObject::RefreshActivation() {
    if (held_ || prototype_) return;
    bool want = activeSelf_ && !destroyRequested_ && (!parent_ || parent_->activeInHierarchy_);
    // Stored before the children are visited, since each child reads its parent's flag. A child
    // with activeSelf_ true under an inactive parent gets false; once the parent is switched on,
    // the same pass gives it true.
    activeInHierarchy_ = want;
    // Index loops: a callback may add components or children, or change activation again (that
    // nested call syncs everything itself; going on is harmless because syncing is idempotent).
    for (size_t i = 0; i < components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(components_[i].get())) b->SyncActivation(activeInHierarchy_);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivation();
}

void GameObject::MarkDestroyed() {
    destroyRequested_ = true;
    // Sequences stop at once, while the object itself stays in the tree until it is removed.
    for (auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) SequenceScheduler::Get().StopAll(b);
    for (auto& ch : children_) ch->MarkDestroyed();
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

}  // namespace eng
