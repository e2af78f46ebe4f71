#include "platform/backend/web_loop.h"
#include "platform/backend/platform_wiring.h"
#include "platform/backend/runner.h"
#include "platform/backend/session.h"
#include "platform/backend/web_store.h"
#include "platform/backend/window_loop.h"
#include "platform/core/app_pause.h"
#include "platform/core/application.h"
#include "platform/core/file_store.h"
#include "platform/core/time.h"
#include "platform/render/render_context.h"
#include <SDL.h>
#include <cstdio>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <memory>

namespace eng {

namespace {
struct WebRun {
    std::unique_ptr<RenderContext> ctx;
    std::unique_ptr<Session> session;
    std::unique_ptr<WindowLoop> loop;
    double lastMs = 0;
    bool firstShown = false;
    bool fixedStep = false;
};
WebRun* run = nullptr;

void End() {
    int code = run->session->exitCode();
    emscripten_cancel_main_loop();
    WebStore::Flush();
    delete run;  // the window loop, then the session, then the window, in that order
    run = nullptr;
    PlatformWiring::ShutdownAudio();
    SDL_Quit();
    EM_ASM({ if (Module.tiptoeEnded) Module.tiptoeEnded($0); }, code);
}

void Frame() {
    double now = emscripten_get_now();
    double dt = (now - run->lastMs) / 1000.0;
    run->lastMs = now;
    if (dt > 0.1) dt = 0.1;  // a throttled or stalled page must not fast-forward the game
    if (dt <= 0 || run->fixedStep) dt = 1.0 / 60;
    double start = emscripten_get_now();
    run->loop->Step(dt);
    // The game's clock, for tests that act at the game's times as a script does; each frame's
    // main-thread milliseconds when a benchmark asks for them.
    EM_ASM({
        Module.tiptoeTime = $0;
        if (Module.tiptoeFrameMs) {
            Module.tiptoeFrameMs.push($1);
            Module.tiptoeFrameAt.push($0);
        }
    }, Time::time(), emscripten_get_now() - start);
    if (!run->firstShown && !run->session->finished()) {
        run->firstShown = true;
        EM_ASM({ if (Module.tiptoeFirstFrame) Module.tiptoeFirstFrame(); });
    }
    if (run->session->finished()) End();
}

// Hidden is the phone's background: the game pauses, and what the pause saved reaches storage
// now, while the page may still be closed or frozen at any moment.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (!run) return EM_FALSE;
    AppPause::Hold(PauseCause::Background, e->hidden != 0);
    if (e->hidden) WebStore::Flush();
    return EM_FALSE;
}

std::string DataFolder() {
    char* p = SDL_GetPrefPath("tiptoe", "tiptoe");
    std::string dir = p ? p : "/tiptoe-data/";
    SDL_free(p);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}
}  // namespace

// The phone's back gesture, as the page sees it: the back key, pressed and let go.
extern "C" EMSCRIPTEN_KEEPALIVE void tiptoe_back() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SDLK_AC_BACK;
        e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        SDL_PushEvent(&e);
    }
}

// Where the button a script's click names is, in the page's pixels (tests touch it there, as a
// player would touch what they see). False when no such button is shown.
extern "C" EMSCRIPTEN_KEEPALIVE int tiptoe_find_button(const char* target) {
    Vector2 at;
    if (!run || !target || !run->session->FindButton(target, at)) return 0;
    int x = 0, y = 0;
    SDL_RenderLogicalToWindow(run->ctx->renderer(), at.x, at.y, &x, &y);
    EM_ASM({ Module.tiptoeButtonX = $0; Module.tiptoeButtonY = $1; }, x, y);
    return 1;
}

int WebLoop::Run(const RunConfig& given, const GameHooks& hooks) {
    // Marks on the page's timeline: where the start's time goes (bench/web.mjs prints them).
    EM_ASM({ performance.mark('tiptoe:main'); });
    RunConfig cfg = given;
    Runner::SetPlatformHints(cfg);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    run = new WebRun;
    WindowOptions options;
    options.tallestW = cfg.tallestWidth;
    options.tallestH = cfg.tallestHeight;
    run->ctx = RenderContext::CreateWindow(cfg.windowWidth, cfg.windowHeight, options);
    if (!run->ctx) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        delete run;
        run = nullptr;
        return 1;
    }
    EM_ASM({ performance.mark('tiptoe:window'); });
    PlatformWiring::InitAudio(false);
    // The page loaded the data folder from the browser's storage before the program started.
    if (cfg.dataDir.empty()) cfg.dataDir = DataFolder();
    // The folder's own store, behind the page's lock like a desktop copy's (a second tab plays
    // without writing), each save copied to the browser's storage.
    BackendPorts ports = PlatformWiring::Ports();
    ports.wrapStore = [](std::unique_ptr<KeyValueStore> files) -> std::unique_ptr<KeyValueStore> {
        return std::make_unique<WebStore>(std::move(files));
    };
    run->session = std::make_unique<Session>(cfg, hooks, nullptr, std::move(ports));
    // The page's files live in memory and go at its close: a raster kept there is never read
    // back, and copying it holds up the first frame. Nothing is kept.
    Application::SetCacheFolder("");
    std::string error;
    if (!run->session->Start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        int code = run->session->exitCode() ? run->session->exitCode() : 2;
        delete run;
        run = nullptr;
        return code;
    }
    EM_ASM({ performance.mark('tiptoe:scene built'); });
    run->loop = std::make_unique<WindowLoop>(*run->session, *run->ctx);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    run->lastMs = emscripten_get_now();
    // A scripted run (a test) steps 1/60 s a frame, as a headless run does: the same script, clock
    // and seed then give the same trace line for line.
    run->fixedStep = !cfg.scriptPath.empty();
    // Frames at the display's rate; main returns and the page keeps the program alive.
    emscripten_set_main_loop(Frame, 0, 0);
    return 0;
}

}  // namespace eng
