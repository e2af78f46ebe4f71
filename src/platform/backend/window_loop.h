#pragma once
#include "platform/core/vector2.h"
#include <cstdint>

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace eng {

class RenderContext;
class Session;

// A window's side of a session: turns SDL's events into the player's pointer, keys, the
// pause causes (focus, minimising, the app's background), touches, the phone's life-cycle (ending,
// short of memory) and the quit, then runs and shows
// one frame. Tests push events into SDL's queue and step it as the window does.
class WindowLoop {
public:
    WindowLoop(Session& session, RenderContext& ctx) : s_(session), ctx_(ctx) {}

    // Reads every waiting event, runs one frame of `dt` seconds and presents it.
    void Step(double dt);
    void Handle(const SDL_Event& e);
    // Runs until the session ends, paced to the target frame rate.
    void Run();

private:
    Session& s_;
    RenderContext& ctx_;
    bool mouseDown_ = false, spaceDown_ = false, wentDown_ = false;
    bool pointerSeen_ = false;
    Vector2 pos_;
    bool presented_ = false;
    void NoteFirstFrame();
    int64_t finger_ = -1;  // the touch that drives the pointer; later fingers are ignored until it lifts
    Vector2 FingerAt(const SDL_TouchFingerEvent& f) const;
};

}  // namespace eng
