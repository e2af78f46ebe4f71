// The store in the real game: opening it (labels, the little scene, both skeletons started;
// budget 2 ms) and a frame with it open drawn by the software renderer at 540x960 (budget 4 ms).
#include "app/command_line.h"
#include "platform/backend/platform_wiring.h"
#include "platform/backend/session.h"
#include "platform/core/log.h"
#include "platform/core/memory_store.h"
#include "platform/core/object.h"
#include "platform/render/render_context.h"
#include "scenes/game_setup.h"
#include "ui/panels/store_panel.h"
#include "ui/ui_controller.h"
#include <benchmark/benchmark.h>
#include "figures.h"
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

using namespace eng;

namespace {
constexpr double OPEN_BUDGET_MS = 2;
constexpr double FRAME_BUDGET_MS = 4;
constexpr double DT = 1.0 / 60;

RunConfig Config() {
    RunConfig cfg;
    cfg.headless = false;  // draw every frame, as in a window
    cfg.now = 1798027200;
    cfg.dataDir = (std::filesystem::temp_directory_path() / "tiptoe-bench-store").string();
    return cfg;
}

// A game past its loading scene, on the home screen.
struct Game {
    std::unique_ptr<RenderContext> ctx = RenderContext::CreateOffscreen(540, 960);
    CommandLine cmd;
    Session s{Config(), GameSetup::Hooks(cmd), std::make_unique<MemoryStore>()};
    StorePanel* store = nullptr;
    Game() {
        std::string err;
        s.Start(err);
        for (int i = 0; i < 60 * 5 && !store; ++i) {
            s.Frame(DT, DT);
            if (Object::FindInScene<UIController>()) store = UIController::Instance()->storePanel;
        }
        for (int i = 0; i < 30; ++i) s.Frame(DT, DT);
    }
    ~Game() { s.Finish(); }
};

void BM_StoreOpening(benchmark::State& state) {
    Game g;
    if (!g.store) {
        state.SkipWithError("no store in the scene");
        return;
    }
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        g.store->Show();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        g.store->Hide();
        g.s.Frame(DT, DT);
    }
}
BENCHMARK(BM_StoreOpening)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StoreFrameDrawn(benchmark::State& state) {
    Game g;
    if (!g.store) {
        state.SkipWithError("no store in the scene");
        return;
    }
    g.store->Show();
    // Past the entrance: the cat stands, the keeper idles, the free gold button pulses.
    for (int i = 0; i < 60 * 4; ++i) g.s.Frame(DT, DT);
    for (auto _ : state) {
        g.s.Frame(DT, DT);
        g.ctx->Present();
    }
}
BENCHMARK(BM_StoreFrameDrawn)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    Log::SetQuiet(true);
    return figures::Main(argc, argv, [](const figures::Run& r) {
        if (r.benchmark_name().find("StoreOpening") != std::string::npos)
            std::printf("store opening (labels, scene, skeletons started): %.3f ms  (budget %.0f ms)\n",
                        r.GetAdjustedRealTime(), OPEN_BUDGET_MS);
        else
            std::printf("frame with the store open drawn: %.2f ms  (budget %.0f ms)\n", r.GetAdjustedRealTime(),
                        FRAME_BUDGET_MS);
    });
}
