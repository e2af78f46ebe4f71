// The real game drawn at 540x960: a frame of a running level with its street, cat, dog, cone and
// interface, offscreen by the software renderer, in a window by the renderer the game picks there
// (what a desktop player gets), and in a window by the accelerated renderer forced; each beside a
// floor on the same renderer (a bare frame: clear, one screen-sized copy, present). Budget: 4 ms of
// CPU a frame and at most 1.3 screens of pixels copied on the renderers the game uses (the
// program fails when over either). The window needs a display. Then the time from start to the first drawn
// frame, the loading bar's (budget 150 ms), and the gameplay scene's load behind the bar (it must
// be ready well before the bar's three seconds end; budget 1000 ms).
#include "app/command_line.h"
#include "platform/backend/session.h"
#include "platform/core/log.h"
#include "platform/core/memory_store.h"
#include "platform/core/scene_manager.h"
#include "platform/render/graphics.h"
#include "platform/render/render_context.h"
#include "scenes/game_setup.h"
#include <benchmark/benchmark.h>
#include "figures.h"
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <SDL2/SDL.h>
#include <map>
#include <string>

using namespace eng;

namespace {
constexpr double FRAME_BUDGET_MS = 4;
constexpr double START_BUDGET_MS = 150;
constexpr double SCENE_LOAD_BUDGET_MS = 1000;
constexpr double DT = 1.0 / 60;
double startMs = 0;

RunConfig Config() {
    RunConfig cfg;
    cfg.headless = false;  // draw every frame, as in a window
    cfg.now = 1798027200;   // a fixed day
    cfg.dataDir = (std::filesystem::temp_directory_path() / "tiptoe-bench-draw").string();
    return cfg;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        auto ctx = RenderContext::CreateOffscreen(540, 960);
        CommandLine cmd;
        Session s(Config(), GameSetup::Hooks(cmd), std::make_unique<MemoryStore>());
        std::string err;
        s.Start(err);
        s.Frame(DT, DT);
        ctx->Present();
        startMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(startMs / 1000);
        s.Finish();
    }
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

constexpr double SCREENS_BUDGET = 1.3;
// 0: software, offscreen; 1: the game's pick in a window; 2: the accelerated renderer in a window.
const char* RENDERER_NAMES[] = {"software", "the game's pick in a window", "accelerated, forced, in a window"};

std::unique_ptr<RenderContext> Context(int which) {
    if (which == 0) return RenderContext::CreateOffscreen(540, 960);
    WindowOptions o;
    o.renderer = which == 1 ? RendererChoice::Auto : RendererChoice::Accelerated;
    return RenderContext::CreateWindow(540, 960, o);
}

std::string RendererName(const RenderContext& ctx) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(ctx.renderer(), &info) == 0 && info.name ? info.name : "?";
}

struct Drawn {
    double cpuMs = 0, floorCpuMs = 0, screens = 0;
    std::string renderer;
};
std::map<int, Drawn> drawn;

void BM_RunningFrameDrawn(benchmark::State& state) {
    const int which = int(state.range(0));
    auto ctx = Context(which);
    if (!ctx) {
        state.SkipWithError("no window: the accelerated renderer needs a display (make bench gives it one)");
        return;
    }
    CommandLine cmd;
    Session s(Config(), GameSetup::Hooks(cmd), std::make_unique<MemoryStore>());
    std::string err;
    s.Start(err);
    // Past the loading bar, onto the home screen, then into the run to where the dog warns and
    // its cone opens; each frame shown, so a GL driver does not keep them all for the first timed one.
    for (int i = 0; i < 240; ++i) s.Frame(DT, DT), ctx->Present();
    s.Click("startBtn");
    for (int i = 0; i < 330; ++i) s.Frame(DT, DT), ctx->Present();
    double copied = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        Graphics::ResetCopiedPixels();
        s.Frame(DT, DT);
        ctx->Present();
        copied += Graphics::CopiedPixels();
        ++frames;
    }
    drawn[which].screens = frames ? copied / frames / (double(ctx->width()) * ctx->height()) : 0;
    drawn[which].renderer = RendererName(*ctx);
    state.counters["screens"] = drawn[which].screens;
    state.SetLabel(drawn[which].renderer);
    s.Finish();
}
BENCHMARK(BM_RunningFrameDrawn)->ArgName("renderer")->Arg(0)->Arg(1)->Arg(2)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The floor on the same renderer: a frame that clears, copies one screen-sized picture and presents.
void BM_BareFrame(benchmark::State& state) {
    const int which = int(state.range(0));
    auto ctx = Context(which);
    if (!ctx) {
        state.SkipWithError("no window: the accelerated renderer needs a display (make bench gives it one)");
        return;
    }
    SDL_Renderer* r = ctx->renderer();
    SDL_Texture* pic = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 540, 960);
    std::vector<Uint32> pixels(540 * 960, 0xff80c0e0u);
    SDL_UpdateTexture(pic, nullptr, pixels.data(), 540 * 4);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, pic, nullptr, nullptr);
        SDL_RenderPresent(r);
    }
    SDL_DestroyTexture(pic);
    state.SetLabel(RendererName(*ctx));
}
BENCHMARK(BM_BareFrame)->ArgName("renderer")->Arg(0)->Arg(1)->Arg(2)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The gameplay scene built and its first frame run, with the game's data already loaded, as it
// happens when the loading bar lets it take over.
void BM_GameplaySceneLoad(benchmark::State& state) {
    auto ctx = RenderContext::CreateOffscreen(540, 960);
    CommandLine cmd;
    Session s(Config(), GameSetup::Hooks(cmd), std::make_unique<MemoryStore>());
    std::string err;
    s.Start(err);
    for (int i = 0; i < 240; ++i) s.Frame(DT, DT);
    for (auto _ : state) {
        SceneManager::LoadNow("Gameplay");
        s.Frame(DT, DT);
        ctx->Present();
    }
    s.Finish();
}
BENCHMARK(BM_GameplaySceneLoad)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    Log::SetQuiet(true);
    bool over = false;
    figures::Main(
        argc, argv,
        [](const figures::Run& r) {
            const std::string name = r.benchmark_name();
            const int which = r.run_name.args.empty() ? 0 : r.run_name.args.back() - '0';
            const double cpuMs = r.GetAdjustedCPUTime();
            if (name.find("RunningFrameDrawn") != std::string::npos) drawn[which].cpuMs = cpuMs;
            else if (name.find("BareFrame") != std::string::npos) drawn[which].floorCpuMs = cpuMs;
            else if (name.find("GameplaySceneLoad") != std::string::npos)
                std::printf("gameplay scene loaded behind the bar: %.1f ms  (budget %.0f ms)\n", r.GetAdjustedRealTime(),
                            SCENE_LOAD_BUDGET_MS);
            else if (name.find("StartToFirstFrame") != std::string::npos)
                std::printf("start to first drawn frame (loading bar): %.1f ms  (budget %.0f ms)\n", r.GetAdjustedRealTime(),
                            START_BUDGET_MS);
        },
        [&over] {
            for (auto& [which, d] : drawn) {
                if (d.cpuMs <= 0) continue;
                // The forced accelerated renderer is shown for comparison; the game does not use it
                // where it is itself software.
                bool judged = which != 2 || d.renderer == drawn[1].renderer;
                bool slow = d.cpuMs > FRAME_BUDGET_MS, wide = d.screens > SCREENS_BUDGET;
                std::printf("running level frame drawn, %s (%s): %.2f ms CPU, %.2f screens copied  (floor, a bare frame "
                            "on the same renderer: %.2f ms = %.1f x; budget %.0f ms, %.1f screens)%s\n",
                            RENDERER_NAMES[which], d.renderer.c_str(), d.cpuMs, d.screens, d.floorCpuMs,
                            d.floorCpuMs > 0 ? d.cpuMs / d.floorCpuMs : 0, FRAME_BUDGET_MS, SCREENS_BUDGET,
                            !judged ? "  [not the game's pick]" : slow || wide ? "  OVER BUDGET" : "");
                if (judged && (slow || wide)) over = true;
            }
        });
    return over ? 1 : 0;
}
