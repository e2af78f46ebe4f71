#pragma once
#include "platform/core/vector2.h"
#include <array>
#include <string>

namespace eng {

// A picture placed on a bone: a rectangle of `width` x `height` centred at (x, y) in the bone's
// space, turned by `rotation` degrees and scaled.
struct RegionAttachment {
    std::string image;  // sprite name
    float x = 0, y = 0;
    float rotation = 0;
    float width = 0, height = 0;
    float scaleX = 1, scaleY = 1;
    // In the bone's space: the picture's bottom-left, bottom-right, top-right, top-left.
    std::array<Vector2, 4> corners{};

    // Call after changing the placement above.
    void UpdateCorners();
};

}  // namespace eng
