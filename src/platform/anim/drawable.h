#pragma once
#include "platform/core/color.h"
#include "platform/core/vector2.h"
#include <array>
#include <string>

namespace eng {

// One picture to draw, in skeleton space (y up). Corners: the picture's bottom-left,
// bottom-right, top-right, top-left.
struct Drawable {
    std::string image;
    std::array<Vector2, 4> corners{};
    Color color;
};

}  // namespace eng
