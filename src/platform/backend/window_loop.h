#pragma once
#include "platform/backend/window_settings.h"
#include "platform/core/vector2.h"
#include <cstdint>

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace eng {

class RenderContext;
class Session;

// A window's side of a session: turns SDL's events into the player's pointer, keys and pad, the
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
    // The window's settings as they were at start; changes (fullscreen, size) are kept in the store.
    void KeepSettings(const WindowSettings& s) { settings_ = s; keepSettings_ = true; }
    void ToggleFullscreen();

private:
    Session& s_;
    RenderContext& ctx_;
    bool mouseDown_ = false, spaceDown_ = false, padDown_ = false, wentDown_ = false;
    WindowSettings settings_;
    bool keepSettings_ = false;
    int stickX_ = 0, stickY_ = 0;  // where a pad's stick was last pushed: -1, 0, 1
    // Space and a pad's A press the shown panel's main button, else hold the cat.
    void HoldOrConfirm(bool& held);
    void Stick(int& was, int value, int negativeKey, int positiveKey);
    void WindowResized();
    bool pointerSeen_ = false;
    Vector2 pos_;
    bool presented_ = false;
    void NoteFirstFrame();
    int64_t finger_ = -1;  // the touch that drives the pointer; later fingers are ignored until it lifts
    Vector2 FingerAt(const SDL_TouchFingerEvent& f) const;
};

}  // namespace eng
