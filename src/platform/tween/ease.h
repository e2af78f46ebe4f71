#pragma once

namespace eng {

// Easing curves: map progress 0..1 to eased progress, exactly 0 at 0 and 1 at 1.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine, OutBack };

float EaseValue(Ease ease, float t);

}  // namespace eng
