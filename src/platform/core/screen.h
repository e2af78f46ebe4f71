#pragma once
#include "platform/core/rect.h"

namespace eng {

// The drawable area in pixels; the safe area is where nothing of the device covers it
// (y measured from the top, like the pointer).
class Screen {
public:
    static int width();
    static int height();
    static Rect safeArea();
    static bool portrait() { return height() >= width(); }
    static void SetSize(int w, int h);
    static void SetSafeArea(Rect r);  // an empty rect means the whole screen
};

}  // namespace eng
