#include "platform/backend/runner.h"
#include "platform/backend/platform_wiring.h"
#include "platform/backend/quit_signals.h"
#include "platform/backend/window_loop.h"
#include "platform/core/application.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/render/render_context.h"
#include <SDL.h>
#include <cstdio>

namespace eng {

int Runner::Run(const RunConfig& cfg, const GameHooks& hooks) {
    return cfg.headless ? RunHeadless(cfg, hooks) : RunWindow(cfg, hooks);
}

int Runner::RunHeadless(const RunConfig& cfg, const GameHooks& hooks) {
    PlatformWiring::InitAudio(true);
    // Drawing only happens for a screenshot; the software renderer needs no display.
    std::unique_ptr<RenderContext> ctx;
    if (!cfg.screenshotPath.empty()) ctx = RenderContext::CreateOffscreen(cfg.windowWidth, cfg.windowHeight);
    Session s(cfg, hooks);
    QuitSignals::Install();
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

void Runner::SetPlatformHints(const RunConfig& cfg) {
    // A phone's back key reaches the game as a key (the game's Escape) instead of ending the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // A phone holds the window the way its shape asks, whichever way the phone is turned.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, cfg.windowHeight >= cfg.windowWidth ? "Portrait PortraitUpsideDown"
                                                                           : "LandscapeLeft LandscapeRight");
}

int Runner::RunWindow(const RunConfig& cfg, const GameHooks& hooks) {
    SetPlatformHints(cfg);
    // Controllers are looked for once the first frame is up (the window loop does it).
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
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
    Session s(cfg, hooks);
    QuitSignals::Install();  // after SDL's own, which knows SIGINT and SIGTERM only
    std::string error;
    if (!s.Start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return s.exitCode() ? s.exitCode() : 2;
    }
    WindowLoop(s, *ctx).Run();
    ctx.reset();
    PlatformWiring::ShutdownAudio();
    SDL_Quit();
    return s.exitCode();
}

}  // namespace eng
