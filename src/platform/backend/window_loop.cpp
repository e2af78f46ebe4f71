#include "platform/backend/window_loop.h"
#include "platform/backend/platform_wiring.h"
#include "platform/backend/quit_signals.h"
#include "platform/backend/session.h"
#include "platform/core/app_pause.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/render/render_context.h"
#include "platform/ui/event_system.h"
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
        case SDL_KEYDOWN: {
            SDL_Keycode key = e.key.keysym.sym;
            bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
                if (!e.key.repeat) ToggleFullscreen();
                break;
            }
            // Arrows repeat as a held key does in any menu; the rest act once per press.
            switch (key) {
                case SDLK_UP: Input::PressKey(Input::Key::Up); break;
                case SDLK_DOWN: Input::PressKey(Input::Key::Down); break;
                case SDLK_LEFT: Input::PressKey(Input::Key::Left); break;
                case SDLK_RIGHT: Input::PressKey(Input::Key::Right); break;
                default: break;
            }
            if (e.key.repeat) break;
            switch (key) {
                case SDLK_SPACE: HoldOrConfirm(spaceDown_); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: Input::PressKey(Input::Key::Enter); break;
                case SDLK_ESCAPE:
                case SDLK_AC_BACK: Input::PressKey(Input::Key::Escape); break;
                default: break;
            }
            PlatformWiring::KeyDown(key);
            break;
        }
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_SPACE) spaceDown_ = false;
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_A: HoldOrConfirm(padDown_); break;
                case SDL_CONTROLLER_BUTTON_B:
                case SDL_CONTROLLER_BUTTON_BACK: Input::PressKey(Input::Key::Escape); break;
                case SDL_CONTROLLER_BUTTON_START: Input::PressKey(Input::Key::Pause); break;
                case SDL_CONTROLLER_BUTTON_DPAD_UP: Input::PressKey(Input::Key::Up); break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN: Input::PressKey(Input::Key::Down); break;
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT: Input::PressKey(Input::Key::Left); break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: Input::PressKey(Input::Key::Right); break;
                default: break;
            }
            break;
        case SDL_CONTROLLERBUTTONUP:
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) padDown_ = false;
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                Stick(stickX_, e.caxis.value, int(Input::Key::Left), int(Input::Key::Right));
            else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                Stick(stickY_, e.caxis.value, int(Input::Key::Up), int(Input::Key::Down));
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
                case SDL_WINDOWEVENT_SIZE_CHANGED: WindowResized(); break;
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

void WindowLoop::HoldOrConfirm(bool& held) {
    if (Engine::Booted() && Engine::System<EventSystem>().navigation().CanConfirm()) {
        Input::PressKey(Input::Key::Space);
        return;
    }
    held = wentDown_ = true;
}

// A stick pushed past half way moves the focus once; it moves again after coming back.
void WindowLoop::Stick(int& was, int value, int negativeKey, int positiveKey) {
    const int PUSHED = 16000, BACK = 8000;
    int now = value <= -PUSHED ? -1 : value >= PUSHED ? 1 : (value > -BACK && value < BACK) ? 0 : was;
    if (now != was && now != 0) Input::PressKey(Input::Key(now < 0 ? negativeKey : positiveKey));
    was = now;
}

void WindowLoop::ToggleFullscreen() {
    bool leaving = ctx_.fullscreen();
    ctx_.SetFullscreen(!leaving);
    // Back to the player's own window size, not the screen's.
    if (leaving && ctx_.window() && settings_.width > 0 && settings_.height > 0)
        SDL_SetWindowSize(ctx_.window(), settings_.width, settings_.height);
    settings_.fullscreen = ctx_.fullscreen();
    if (keepSettings_) settings_.Keep();
}

void WindowLoop::WindowResized() {
    ctx_.FitToWindow();
    SDL_Window* w = ctx_.window();
    if (!w || !keepSettings_) return;
    // The size to come back to: a window's own, not the fullscreen or maximised one.
    Uint32 flags = SDL_GetWindowFlags(w);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(w, &width, &height);
    if (height < width) return;  // a landscape size (a desktop leaving fullscreen) is not the player's window
    settings_.width = width;
    settings_.height = height;
    settings_.Keep();
}

// A touch arrives as a fraction of the game area; the pointer is in the game's pixels.
Vector2 WindowLoop::FingerAt(const SDL_TouchFingerEvent& f) const {
    // SDL's renderer has already made the place a fraction of the game area (its logical size,
    // bars left out), as it turns mouse positions into logical pixels.
    return {f.x * float(ctx_.width()), f.y * float(ctx_.height())};
}

void WindowLoop::Step(double dt) {
    wentDown_ = false;  // since the last frame, however short the tap
    SDL_Event e;
    while (!s_.finished() && SDL_PollEvent(&e)) Handle(e);
    if (s_.finished()) return;
    if (QuitSignals::TakeRaiseRequest() && ctx_.window()) SDL_RaiseWindow(ctx_.window());
    // Until the mouse shows up, the script's own pointer (a click's button) is where it points.
    bool down = mouseDown_ || spaceDown_ || padDown_;
    if (pointerSeen_ || down || wentDown_) s_.SetPointer(down, pos_, wentDown_);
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
        int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
        double spent = double(SDL_GetPerformanceCounter() - now) / double(freq);
        double budget = 1.0 / fps;
        if (spent < budget) SDL_Delay(Uint32((budget - spent) * 1000));
    }
}

}  // namespace eng
