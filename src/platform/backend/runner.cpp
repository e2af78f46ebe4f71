#include "platform/backend/runner.h"
#include "platform/backend/platform_wiring.h"
#include "platform/core/application.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/render/render_context.h"
#include <SDL.h>
#include <cstdio>

int Runner::Run(const RunConfig& cfg, const GameHooks& hooks) {
    PlatformWiring::Connect();
    return cfg.headless ? RunHeadless(cfg, hooks) : RunWindow(cfg, hooks);
}

int Runner::RunHeadless(const RunConfig& cfg, const GameHooks& hooks) {
    PlatformWiring::InitAudio(true);
    // Drawing only happens for a screenshot; the software renderer needs no display.
    std::unique_ptr<RenderContext> ctx;
    if (!cfg.screenshotPath.empty()) ctx = RenderContext::CreateOffscreen(cfg.windowWidth, cfg.windowHeight);
    Session s(cfg, hooks);
    std::string error;
    if (!s.Start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return s.exitCode() ? s.exitCode() : 2;
    }
    while (!s.finished()) s.Frame(1.0 / 60, 1.0 / 60);
    ctx.reset();
    PlatformWiring::ShutdownAudio();
    return s.exitCode();
}

int Runner::RunWindow(const RunConfig& cfg, const GameHooks& hooks) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    auto ctx = RenderContext::CreateWindow(cfg.windowWidth, cfg.windowHeight);
    if (!ctx) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    PlatformWiring::InitAudio(false);
    PlatformWiring::OpenControllers();
    Session s(cfg, hooks);
    std::string error;
    if (!s.Start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return s.exitCode() ? s.exitCode() : 2;
    }
    bool mouseDown = false, spaceDown = false, paused = false;
    Vector2 pos = Input::PointerPosition();
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    auto setPaused = [&](bool p) {
        if (p == paused) return;
        paused = p;
        s.Pause(p);
    };
    while (!s.finished()) {
        bool wentDown = false;  // since the last frame, however short the tap
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT: s.Finish(); break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT) {
                        mouseDown = wentDown = true;
                        pos = {float(e.button.x), float(e.button.y)};
                    }
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT) { mouseDown = false; pos = {float(e.button.x), float(e.button.y)}; }
                    break;
                case SDL_MOUSEMOTION: pos = {float(e.motion.x), float(e.motion.y)}; break;
                case SDL_KEYDOWN:
                    if (e.key.keysym.sym == SDLK_SPACE && !e.key.repeat) spaceDown = wentDown = true;
                    PlatformWiring::KeyDown(e.key.keysym.sym);
                    break;
                case SDL_KEYUP:
                    if (e.key.keysym.sym == SDLK_SPACE) spaceDown = false;
                    break;
                case SDL_TEXTINPUT: PlatformWiring::TextInput(e.text.text); break;
                case SDL_CONTROLLERDEVICEADDED: PlatformWiring::OpenControllers(); break;
                case SDL_WINDOWEVENT:
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_FOCUS_LOST:
                        case SDL_WINDOWEVENT_MINIMIZED: setPaused(true); break;
                        case SDL_WINDOWEVENT_FOCUS_GAINED:
                        case SDL_WINDOWEVENT_RESTORED: setPaused(false); break;
                        default: break;
                    }
                    break;
                case SDL_APP_WILLENTERBACKGROUND: setPaused(true); break;
                case SDL_APP_DIDENTERFOREGROUND: setPaused(false); break;
                default: break;
            }
        }
        if (s.finished()) break;
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = double(now - last) / double(freq);
        last = now;
        if (dt > 0.1) dt = 0.1;  // a stall (a dragged window) must not fast-forward the game
        bool scriptHolds = s.pointerDown();
        s.SetPointer(mouseDown || spaceDown || (scriptHolds && cfg.scriptPath.size()), pos, wentDown);
        s.Frame(dt, dt);
        ctx->Present();
        // Pace to the target frame rate when vsync does not.
        int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
        double spent = double(SDL_GetPerformanceCounter() - now) / double(freq);
        double budget = 1.0 / fps;
        if (spent < budget) SDL_Delay(Uint32((budget - spent) * 1000));
    }
    ctx.reset();
    PlatformWiring::ShutdownAudio();
    SDL_Quit();
    return s.exitCode();
}
