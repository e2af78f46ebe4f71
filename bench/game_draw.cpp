// The real game drawn at 540x960: a frame of a running level with its street, cat, dog, cone and
// interface, by the software renderer and by the accelerated one in a window, what a desktop
// player gets (budget 4 ms each; the window needs a display), and the time from start to the first drawn
// frame, the loading bar's (budget 150 ms), and the gameplay scene's load behind the bar (it must
// be ready well before the bar's three seconds end; budget 1000 ms).
#include "app/command_line.h"
#include "platform/backend/session.h"
#include "platform/core/log.h"
#include "platform/core/memory_store.h"
#include "platform/core/scene_manager.h"
#include "platform/render/render_context.h"
#include "scenes/game_setup.h"
#include <benchmark/benchmark.h>
#include "figures.h"
#include <chrono>
#include <cstdio>
#include <filesystem>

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

void BM_RunningFrameDrawn(benchmark::State& state) {
    const bool window = state.range(0) != 0;
    auto ctx = window ? RenderContext::CreateWindow(540, 960) : RenderContext::CreateOffscreen(540, 960);
    if (!ctx) {
        state.SkipWithError("no window: the accelerated renderer needs a display (make bench gives it one)");
        return;
    }
    CommandLine cmd;
    Session s(Config(), GameSetup::Hooks(cmd), std::make_unique<MemoryStore>());
    std::string err;
    s.Start(err);
    // Past the loading bar, onto the home screen.
    for (int i = 0; i < 240; ++i) s.Frame(DT, DT);
    s.Click("startBtn");
    // Into the run, to where the dog warns and its cone opens.
    for (int i = 0; i < 330; ++i) s.Frame(DT, DT);
    for (auto _ : state) {
        s.Frame(DT, DT);
        ctx->Present();
    }
    s.Finish();
}
BENCHMARK(BM_RunningFrameDrawn)->ArgName("window")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
    return figures::Main(argc, argv, [](const figures::Run& r) {
        if (r.benchmark_name().find("RunningFrameDrawn") != std::string::npos)
            std::printf("running level frame drawn (street, cat, dog, cone, interface), %s: %.2f ms  (budget %.0f ms)\n",
                        r.run_name.args == "window:1" ? "accelerated, in a window" : "software",
                        r.GetAdjustedRealTime(), FRAME_BUDGET_MS);
        else if (r.benchmark_name().find("GameplaySceneLoad") != std::string::npos)
            std::printf("gameplay scene loaded behind the bar: %.1f ms  (budget %.0f ms)\n", r.GetAdjustedRealTime(),
                        SCENE_LOAD_BUDGET_MS);
        else
            std::printf("start to first drawn frame (loading bar): %.1f ms  (budget %.0f ms)\n", r.GetAdjustedRealTime(),
                        START_BUDGET_MS);
    });
}
