#pragma once
#include "platform/core/vector2.h"

namespace eng {

// What the event system knows about the pointer when it calls a handler. Positions are screen
// pixels from the top-left; canvas positions are in the receiver's canvas space.
struct PointerEvent {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;  // since the previous frame
    Vector2 canvasPosition;
    Vector2 canvasDelta;
    bool dragging = false;
    Vector2 scrollDelta;  // wheel notches this frame, y > 0 away from the player (up the page)
};

}  // namespace eng
