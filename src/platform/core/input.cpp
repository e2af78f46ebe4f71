#include "platform/core/input.h"

namespace {
bool held = false, pressed = false, released = false;
Vector2 position;
}  // namespace

bool Input::PointerPressed() { return pressed; }
bool Input::PointerHeld() { return held; }
bool Input::PointerReleased() { return released; }
Vector2 Input::PointerPosition() { return position; }

void Input::BeginFrame(bool down, Vector2 pos, bool tapped) {
    bool tap = tapped && !down && !held;
    pressed = (down && !held) || tap;
    released = (!down && held) || tap;
    held = down;
    position = pos;
}
void Input::Reset() { held = pressed = released = false; position = {}; }
