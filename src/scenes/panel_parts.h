#pragma once
#include <string>

#include "platform/core/color.h"
#include "platform/core/vector2.h"

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;

// Small builders the popup layouts share: centred boxes, images from the UI folder, labels.
class PanelParts {
public:
    // A full-screen element that dims what is below and takes the pointer.
    static GameObject* Backdrop(const std::string& name, Transform* parent);
    // Centred on the parent's centre, offset by (x, y), y up.
    static GameObject* Box(const std::string& name, Transform* parent, float x, float y, float w, float h);
    // Anchored at one point of the parent, placed by its pivot.
    static RectTransform* Element(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pivot,
                                  Vector2 pos, Vector2 size);
    // A missing sprite leaves a plain block of `fallback`, so the layout still reads.
    static Image* Picture(GameObject* go, const std::string& sprite, Color fallback, bool takesPointer = true);
    // Bold text on the object itself; text never takes the pointer.
    static Text* Caption(GameObject* go, const std::string& text, float size, Color c);
    static Text* Label(const std::string& name, Transform* parent, const std::string& text, float size, Color c);
    static Button* MakeButton(const std::string& name, Transform* parent, float x, float y, float w, float h,
                              const std::string& sprite, Color fallback);
};
