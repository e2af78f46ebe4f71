/*
 * Turns linear progress into eased progress with one closed formula per curve.
 */
#include "platform/tween/ease.h"
#include <cmath>
#include <numbers>

namespace eng {

float EaseValue(Ease ease, float t) {
    // Returning the ends directly keeps them exact, which rounding in the formulas would not
    // ensure.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float PI = std::numbers::pi_v<float>;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: { float u = t - 1; return u * u * u + 1; }
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
    case Ease::InSine: return 1 - std::cos(t * PI / 2);
    case Ease::OutSine: return std::sin(t * PI / 2);
    case Ease::InOutSine: return -(std::cos(PI * t) - 1) / 2;
    case Ease::OutBack: {
        constexpr float S = 1.70158f;
        float u = t - 1;
        // Overshoots before settling: at t = 0.5, u is -0.5 and the result about 1.088, so callers
        // must accept values above 1.
        return u * u * ((S + 1) * u + S) + 1;
    }
    }
    return t;
}

}  // namespace eng
