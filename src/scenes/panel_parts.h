#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/core/vector2.h"

namespace eng {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace eng

// Small builders the popup layouts share: centred boxes, images from the UI folder, labels.
class PanelParts {
public:
    static eng::RectTransform* RectOf(eng::GameObject* go);
    // An empty element filling its parent: a group shown or hidden as a whole.
    static eng::GameObject* Stretched(const std::string& name, eng::Transform* parent);
    // A full-screen element that dims what is below and takes the pointer.
    static eng::GameObject* Backdrop(const std::string& name, eng::Transform* parent);
    // Centred on the parent's centre, offset by (x, y), y up.
    static eng::GameObject* Box(const std::string& name, eng::Transform* parent, float x, float y, float w, float h);
    // Anchored at one point of the parent, placed by its pivot.
    static eng::RectTransform* Element(const std::string& name, eng::Transform* parent, eng::Vector2 anchor, eng::Vector2 pivot,
                                  eng::Vector2 pos, eng::Vector2 size);
    // A missing sprite leaves a plain block of `fallback`, so the layout still reads.
    static eng::Image* Picture(eng::GameObject* go, const std::string& sprite, eng::Color fallback, bool takesPointer = true);
    // Bold text on the object itself; text never takes the pointer.
    static eng::Text* Caption(eng::GameObject* go, const std::string& text, float size, eng::Color c);
    static eng::Text* Label(const std::string& name, eng::Transform* parent, const std::string& text, float size, eng::Color c);
    static eng::Button* MakeButton(const std::string& name, eng::Transform* parent, float x, float y, float w, float h,
                              const std::string& sprite, eng::Color fallback);
};
