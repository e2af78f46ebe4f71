/*
 * Turns pointer reports, wheel notches and key presses into values that hold for one frame. Wheel
 * and keys gather in waiting fields until BeginFrame moves them into this frame's fields and
 * empties the waiting ones.
 */
#include "platform/core/input.h"
#include "platform/core/engine_context.h"

namespace eng {

namespace {
struct State {
    bool held = false, pressed = false, released = false;
    Vector2 position;
    Vector2 wheelWaiting, wheelThisFrame;
    uint8_t keysWaiting = 0, keysThisFrame = 0;
    uint64_t frameNumber = 0;
};
const EngineContext::Slot<State> state;
State& S() { return state.Get(); }
}  // namespace

bool Input::PointerPressed() { return S().pressed; }
bool Input::PointerHeld() { return S().held; }
bool Input::PointerReleased() { return S().released; }
Vector2 Input::PointerPosition() { return S().position; }

void Input::BeginFrame(bool down, Vector2 pos, bool tapped) {
    auto& s = S();
    // Counts only if the pointer was up before and is up now: held false, down false, tapped true
    // gives pressed and released together, with held still false.
    bool tap = tapped && !down && !s.held;
    s.pressed = (down && !s.held) || tap;
    s.released = (!down && s.held) || tap;
    // Overwritten only after both edges above have read the previous frame's value.
    s.held = down;
    s.position = pos;
    s.keysThisFrame = s.keysWaiting;
    s.keysWaiting = 0;
    s.wheelThisFrame = s.wheelWaiting;
    s.wheelWaiting = {};
    ++s.frameNumber;
}
Vector2 Input::Wheel() { return S().wheelThisFrame; }
void Input::AddWheel(Vector2 notches) { S().wheelWaiting = S().wheelWaiting + notches; }
uint64_t Input::FrameNumber() { return S().frameNumber; }
bool Input::KeyPressed(Key k) { return (S().keysThisFrame & uint8_t(k)) != 0; }
void Input::PressKey(Key k) { S().keysWaiting |= uint8_t(k); }
// The frame count goes on within a run: readers compare it with the frame they last acted in.
void Input::Reset() {
    uint64_t frames = S().frameNumber;
    S() = State{};
    S().frameNumber = frames;
}

}  // namespace eng
