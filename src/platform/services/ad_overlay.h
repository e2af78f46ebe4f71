#pragma once
#include "platform/core/rect.h"

namespace eng {

// The local advertisement's screen: a dark panel, a title, the seconds left and a close button.
class AdOverlay {
public:
    // Top right, inside the safe area, in screen pixels from the top-left.
    static Rect CloseButtonRect();
    static void Draw(float secondsLeft);
};

}  // namespace eng
