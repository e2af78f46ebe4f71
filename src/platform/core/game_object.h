#pragma once
#include "platform/core/component.h"
#include "platform/core/object_handle.h"
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace eng {

class Component;
class Transform;
class Behaviour;

class GameObject {
public:
    std::string name;
    int layer = 0;

    // A new object under `parent`, or a root of the active scene. With `rect`, its transform is
    // a RectTransform (an interface element).
    static GameObject* Create(const std::string& name, Transform* parent = nullptr, bool rect = false);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Transform* transform() const { return transform_; }
    ObjectHandle handle() const { return handle_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);
    // Destroy was asked for this object or an ancestor; it goes at the end of the frame.
    bool destroyed() const { return destroyRequested_; }
    bool isPrototype() const { return prototype_; }

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // Remembered per type until the next component is added (components are only ever added), so
    // asking again, as every ray that strikes the object does, costs no dynamic_cast.
    template <class T> T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const auto& [seen, found] : found_)
            if (seen == type) return static_cast<T*>(found);
        T* t = nullptr;
        for (auto& c : components_)
            if ((t = dynamic_cast<T*>(c.get()))) break;
        found_.emplace_back(type, t);
        return t;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && !prototype_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Children in sibling order.
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* parentObject() const { return parent_; }
    // "Canvas/HomeScreenPanel/startBtn" from the root down.
    std::string Path() const;

private:
    friend class Transform;
    friend class Engine;
    friend class SceneManager;
    friend class Resources;
    friend class Template;
    explicit GameObject(std::string n);
    void Attach(std::unique_ptr<Component> c);
    void RefreshActivation();
    void MarkDestroyed();
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_ && !prototype_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren(out, includeInactive);
    }

    ObjectHandle handle_;
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<std::pair<const std::type_info*, void*>> found_;  // GetComponent's answers
    std::vector<std::unique_ptr<GameObject>> children_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool held_ = false;       // built but not yet brought to life (construction in progress)
    bool prototype_ = false;  // a template's prototype: never brought to life
    bool destroyRequested_ = false;
    bool persistent_ = false; // survives scene loads
};

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace eng
