#pragma once
#include "platform/core/color.h"
#include "platform/core/vector2.h"
#include <memory>

namespace eng {

class Sprite;

// How a mesh is filled: a colour, optionally times a texture that repeats and scrolls by
// textureOffset (in uv units).
struct Material {
    Color color = Color::white();
    std::shared_ptr<Sprite> texture;
    Vector2 textureOffset;
};

}  // namespace eng
