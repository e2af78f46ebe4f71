/*
 * Scales half the size, turns it, then moves it to (x, y). A 4 x 2 picture turned 90 degrees at
 * the origin has corners[0] at (1, -2).
 */
#include "platform/anim/region_attachment.h"
#include <cmath>
#include <numbers>

namespace eng {

void RegionAttachment::UpdateCorners() {
    float hw = width * scaleX * 0.5f, hh = height * scaleY * 0.5f;
    float r = rotation * std::numbers::pi_v<float> / 180.f;
    float c = std::cos(r), s = std::sin(r);
    const Vector2 local[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    for (int i = 0; i < 4; ++i)
        corners[i] = {x + c * local[i].x - s * local[i].y, y + s * local[i].x + c * local[i].y};
}

}  // namespace eng
