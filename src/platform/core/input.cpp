#include "platform/core/input.h"

namespace eng {

namespace {
bool held = false, pressed = false, released = false;
Vector2 position;
Vector2 wheelWaiting, wheelThisFrame;
uint8_t keysWaiting = 0, keysThisFrame = 0;
uint64_t frameNumber = 0;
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
    keysThisFrame = keysWaiting;
    keysWaiting = 0;
    wheelThisFrame = wheelWaiting;
    wheelWaiting = {};
    ++frameNumber;
}
Vector2 Input::Wheel() { return wheelThisFrame; }
void Input::AddWheel(Vector2 notches) { wheelWaiting = wheelWaiting + notches; }
uint64_t Input::FrameNumber() { return frameNumber; }
bool Input::KeyPressed(Key k) { return (keysThisFrame & uint8_t(k)) != 0; }
void Input::PressKey(Key k) { keysWaiting |= uint8_t(k); }
void Input::Reset() {
    held = pressed = released = false;
    position = {};
    keysWaiting = keysThisFrame = 0;
    wheelWaiting = wheelThisFrame = {};
}

}  // namespace eng
