#pragma once
#include "platform/ui/ui_draw_state.h"

namespace eng {

class Canvas;
class Graphic;

// One graphic in drawing order, with what it inherits from above. `rayClip` is the mask in
// plain canvas space (hits ignore the pressed look); `state.clip` is where drawing is clipped.
struct UiDrawItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    UiDrawState state;
    bool rayClipped = false;
    Rect rayClip;
};

}  // namespace eng
