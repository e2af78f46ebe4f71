#include "platform/backend/window_loop.h"
#include "platform/backend/platform_wiring.h"
#include "platform/backend/session.h"
#include "platform/core/app_pause.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/render/render_context.h"
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace eng {

void WindowLoop::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: s_.Finish(); break;
        case SDL_MOUSEBUTTONDOWN:
            // A touch also arrives as a mouse click; the finger itself drives the pointer.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_LEFT) {
                mouseDown_ = wentDown_ = pointerSeen_ = true;
                pos_ = {float(e.button.x), float(e.button.y)};
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_LEFT) {
                mouseDown_ = false;
                pos_ = {float(e.button.x), float(e.button.y)};
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            pointerSeen_ = true;
            pos_ = {float(e.motion.x), float(e.motion.y)};
            break;
        case SDL_MOUSEWHEEL: {
            // Natural scrolling is the system's choice: flipped back so y > 0 is always up the page.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            Input::AddWheel({flip * e.wheel.preciseX, flip * e.wheel.preciseY});
            break;
        }
        case SDL_FINGERDOWN:
            if (finger_ != -1) break;
            finger_ = e.tfinger.fingerId;
            mouseDown_ = wentDown_ = pointerSeen_ = true;
            pos_ = FingerAt(e.tfinger);
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.fingerId == finger_) pos_ = FingerAt(e.tfinger);
            break;
        case SDL_FINGERUP:
            if (e.tfinger.fingerId != finger_) break;
            finger_ = -1;
            mouseDown_ = false;
            pos_ = FingerAt(e.tfinger);
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            switch (e.key.keysym.sym) {
                case SDLK_SPACE:
                    spaceDown_ = wentDown_ = true;
                    Input::PressKey(Input::Key::Space);
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: Input::PressKey(Input::Key::Enter); break;
                case SDLK_ESCAPE:
                case SDLK_AC_BACK: Input::PressKey(Input::Key::Escape); break;
                default: break;
            }
            PlatformWiring::KeyDown(e.key.keysym.sym);
            break;
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_SPACE) spaceDown_ = false;
            break;
        case SDL_TEXTINPUT: PlatformWiring::TextInput(e.text.text); break;
        case SDL_CONTROLLERDEVICEADDED: PlatformWiring::OpenControllers(); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: AppPause::Hold(PauseCause::FocusLost, true); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: AppPause::Hold(PauseCause::FocusLost, false); break;
                case SDL_WINDOWEVENT_MINIMIZED: AppPause::Hold(PauseCause::Minimised, true); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: AppPause::Hold(PauseCause::Minimised, false); break;
                default: break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND: AppPause::Hold(PauseCause::Background, true); break;
        case SDL_APP_DIDENTERFOREGROUND: AppPause::Hold(PauseCause::Background, false); break;
        // The system ends the app after this event returns: the quit saves as a closed window does.
        case SDL_APP_TERMINATING: s_.Finish(); break;
        case SDL_APP_LOWMEMORY: Engine::SendLowMemory(); break;
        default: break;
    }
}

// A touch's place is a fraction of the window it fell on; the pointer is in window pixels.
Vector2 WindowLoop::FingerAt(const SDL_TouchFingerEvent& f) const {
    SDL_Window* w = SDL_GetWindowFromID(f.windowID);
    if (!w) w = ctx_.window();
    int width = 0, height = 0;
    if (w) SDL_GetWindowSize(w, &width, &height);
    return {f.x * float(width), f.y * float(height)};
}

void WindowLoop::Step(double dt) {
    wentDown_ = false;  // since the last frame, however short the tap
    SDL_Event e;
    while (!s_.finished() && SDL_PollEvent(&e)) Handle(e);
    if (s_.finished()) return;
    // Until the mouse shows up, the script's own pointer (a click's button) is where it points.
    if (pointerSeen_ || mouseDown_ || spaceDown_ || wentDown_) s_.SetPointer(mouseDown_ || spaceDown_, pos_, wentDown_);
    s_.Frame(dt, dt);
    ctx_.Present();
    if (!presented_) {
        presented_ = true;
        NoteFirstFrame();
        PlatformWiring::StartControllers();
    }
}

// The start-up benchmark times exec to the first frame shown: it names a file in the environment
// and reads the monotonic clock (shared by every process) written there.
void WindowLoop::NoteFirstFrame() {
    const char* path = std::getenv("TIPTOE_FIRST_FRAME_FILE");
    if (!path || !*path) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (FILE* f = std::fopen(path, "w")) {
        std::fprintf(f, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fclose(f);
    }
}

void WindowLoop::Run() {
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    while (!s_.finished()) {
        // Nothing moves while the window is away: wait for its return instead of spinning.
        if (AppPause::away()) SDL_WaitEventTimeout(nullptr, 100);
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = double(now - last) / double(freq);
        last = now;
        if (dt > 0.1) dt = 0.1;  // a stall (a dragged window) must not fast-forward the game
        Step(dt);
        // Pace to the target frame rate when vsync does not.
        int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
        double spent = double(SDL_GetPerformanceCounter() - now) / double(freq);
        double budget = 1.0 / fps;
        if (spent < budget) SDL_Delay(Uint32((budget - spent) * 1000));
    }
}

}  // namespace eng
