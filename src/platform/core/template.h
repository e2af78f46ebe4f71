#pragma once
#include <functional>
#include <memory>
#include <string>

namespace eng {

class GameObject;
class Transform;

// A named builder of an object tree. Its prototype is built once on first need and kept outside
// every scene, never brought to life, so its editor values can be read.
class Template {
public:
    using Builder = std::function<GameObject*(Transform* parent)>;
    Template(std::string name, Builder builder);
    ~Template();

    const std::string& name() const { return name_; }
    GameObject* Prototype();
    // A fresh tree under `parent` (or a root of the active scene), alive at once.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    void DropPrototype();

private:
    std::string name_;
    Builder builder_;
    std::unique_ptr<GameObject> prototype_;
};

}  // namespace eng
