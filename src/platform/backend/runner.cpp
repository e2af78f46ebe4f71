#include "platform/backend/runner.h"
#include "platform/backend/platform_wiring.h"
#include "platform/backend/quit_signals.h"
#include "platform/backend/window_loop.h"
#include "platform/backend/window_settings.h"
#ifdef __EMSCRIPTEN__
#include "platform/backend/web_loop.h"
#endif
#include "platform/core/application.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/render/render_context.h"
#include "platform/render/window_size.h"
#include <SDL.h>
#include <cstdio>

namespace eng {

int Runner::Run(const RunConfig& cfg, const GameHooks& hooks) {
    Log::SetVerbose(cfg.verbose);
    return cfg.headless ? RunHeadless(cfg, hooks) : RunWindow(cfg, hooks);
}

int Runner::RunHeadless(const RunConfig& cfg, const GameHooks& hooks) {
    PlatformWiring::InitAudio(true);
    // Drawing only happens for a screenshot; the software renderer needs no display.
    std::unique_ptr<RenderContext> ctx;
    if (!cfg.screenshotPath.empty()) ctx = RenderContext::CreateOffscreen(cfg.windowWidth, cfg.windowHeight);
    QuitSignals::Install();  // before the session takes the folder's lock: see RunWindow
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

void Runner::SetPlatformHints(const RunConfig& cfg) {
    // A phone's back key reaches the game as a key (the game's Escape) instead of ending the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // A phone holds the window the way its shape asks, whichever way the phone is turned.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, cfg.windowHeight >= cfg.windowWidth ? "Portrait PortraitUpsideDown"
                                                                           : "LandscapeLeft LandscapeRight");
}

int Runner::RunWindow(const RunConfig& cfg, const GameHooks& hooks) {
#ifdef __EMSCRIPTEN__
    return WebLoop::Run(cfg, hooks);  // the page's frames drive the window loop
#endif
    SetPlatformHints(cfg);
    // Controllers are looked for once the first frame is up (the window loop does it).
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    // After SDL's own handlers, which know SIGINT and SIGTERM only, and before the session takes
    // the folder's lock: a second copy started a moment later asks the holder to raise its window
    // (SIGUSR1), which would end a copy not yet catching it while its window opens.
    QuitSignals::Install();
    // The store first: the window opens as the player left it.
    Session s(cfg, hooks);
    WindowSettings kept = WindowSettings::Load();
    SDL_Rect usable{0, 0, cfg.windowWidth, cfg.windowHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    WindowSize::Placement at = WindowSize::Choose(Rect(float(usable.x), float(usable.y), float(usable.w), float(usable.h)),
                                                  cfg.windowWidth, cfg.windowHeight, kept.width, kept.height);
    WindowOptions options;
    options.x = at.x;
    options.y = at.y;
    options.fullscreen = kept.fullscreen;
    options.renderer = cfg.renderer == "software"      ? RendererChoice::Software
                       : cfg.renderer == "accelerated" ? RendererChoice::Accelerated
                                                       : RendererChoice::Auto;
    options.iconSvg = cfg.windowIconSvg;
    options.aspectW = cfg.windowWidth;
    options.aspectH = cfg.windowHeight;
    options.tallestW = cfg.tallestWidth;
    options.tallestH = cfg.tallestHeight;
    auto ctx = RenderContext::CreateWindow(at.width, at.height, options);
    if (!ctx) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    PlatformWiring::InitAudio(false);
    std::string error;
    if (!s.Start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return s.exitCode() ? s.exitCode() : 2;
    }
    ctx->PrefaultSurface();
    WindowLoop loop(s, *ctx);
    loop.KeepSettings(kept);
    loop.Run();
    ctx.reset();
    PlatformWiring::ShutdownAudio();
    SDL_Quit();
    return s.exitCode();
}

}  // namespace eng
