// The collection with 40 items: its first opening (grid built, marks set; budget 5 ms), a later
// opening (marks refreshed; budget 1 ms), and a frame drawn by the software renderer at 540x960
// with it open (budget 4 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "data/data_manager.h"
#include "data/item_data.h"
#include "platform/backend/session.h"
#include "platform/core/log.h"
#include "platform/core/memory_store.h"
#include "platform/render/render_context.h"
#include "scenes/game_setup.h"
#include "ui/panels/skin_panel.h"
#include "ui/ui_controller.h"
#include "figures.h"

using namespace eng;

namespace {
// Starts whole game sessions on an in-memory store, pads the item list to at least 40, and times
// the collection panel being opened for the first time, opened again, and drawn while open. The
// two opening benchmarks measure only the call that shows the panel and report it as manual time;
// the drawn one times whole frames. The item count is left in a shared variable for the report
// printed after each run.
constexpr double FIRST_BUDGET_MS = 5;
constexpr double LATER_BUDGET_MS = 1;
constexpr double FRAME_BUDGET_MS = 4;
constexpr size_t ITEMS = 40;
constexpr double DT = 1.0 / 60;
size_t itemCount = 0;

RunConfig Config(bool drawn) {
    RunConfig cfg;
    cfg.headless = !drawn;
    cfg.now = 1798027200;
    cfg.dataDir = "/tmp/tiptoe-bench-collection";
    return cfg;
}

// Starts a session, runs half a second of frames (30 at 1/60 s) and then pads the item list, so
// callers must open the panel only after this returns.
std::unique_ptr<Session> Game(bool drawn) {
    CommandLine cmd;
    auto s = std::make_unique<Session>(Config(drawn), GameSetup::Hooks(cmd), std::make_unique<MemoryStore>());
    std::string err;
    s->Start(err);
    for (int i = 0; i < 30; ++i) s->Frame(DT, DT);
    // At least 40 items, whatever ships: copies of the shipped ones under new ids.
    auto& items = DataManager::Instance()->itemDatas;
    // With 12 shipped items, i runs from 0 to 27 and the new ids from 10000 to 10027; from i = 12
    // on it copies earlier copies. The item is copied to a local first because push_back may move
    // the list's storage. At least one item must be there to start from.
    for (size_t i = 0; items.size() < ITEMS; ++i) {
        ItemData copy = items[i];
        copy.id = 10000 + int(i);
        items.push_back(copy);
    }
    itemCount = items.size();
    return s;
}

double Ms(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_FirstOpening(benchmark::State& state) {
    for (auto _ : state) {
        // A new game for each iteration, so the panel has not been shown before; building it stays
        // outside the measured span.
        auto s = Game(false);
        SkinPanel* panel = UIController::Instance()->skinPanel;
        auto t0 = std::chrono::steady_clock::now();
        panel->Show();
        // The library expects seconds here, hence the division.
        state.SetIterationTime(Ms(t0) / 1000);
        s->Finish();
    }
}
// The count is fixed because the library would otherwise choose it from the manual time alone,
// which leaves out the costly session set-up.
BENCHMARK(BM_FirstOpening)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_LaterOpening(benchmark::State& state) {
    auto s = Game(false);
    SkinPanel* panel = UIController::Instance()->skinPanel;
    // This opening pays for building the grid, so the loop sees later ones only.
    panel->Show();
    for (auto _ : state) {
        panel->Hide();
        // Frames run after hiding and after showing, both outside the measured span.
        s->Frame(DT, DT);
        auto t0 = std::chrono::steady_clock::now();
        panel->Show();
        state.SetIterationTime(Ms(t0) / 1000);
        s->Frame(DT, DT);
    }
    s->Finish();
}
BENCHMARK(BM_LaterOpening)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_FrameWithCollectionOpen(benchmark::State& state) {
    auto ctx = RenderContext::CreateOffscreen(540, 960);
    auto s = Game(true);
    s->Click("collectionBtn");
    // One second of frames after the click, so the opening itself is not in the figure.
    for (int i = 0; i < 60; ++i) s->Frame(DT, DT);
    for (auto _ : state) {
        s->Frame(DT, DT);
        ctx->Present();
    }
    s->Finish();
}
BENCHMARK(BM_FrameWithCollectionOpen)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    Log::SetQuiet(true);
    return figures::Main(argc, argv, [](const figures::Run& r) {
        const std::string& n = r.benchmark_name();
        double ms = figures::Seconds(r) * 1000;
        // Matched by part of the name, since the full one carries suffixes such as the iteration
        // count.
        if (n.find("FirstOpening") != std::string::npos)
            std::printf("first opening of the collection, %zu items: %.2f ms  (budget %.0f ms)\n", itemCount, ms,
                        FIRST_BUDGET_MS);
        else if (n.find("LaterOpening") != std::string::npos)
            std::printf("later opening of the collection: %.3f ms  (budget %.0f ms)\n", ms, LATER_BUDGET_MS);
        else
            std::printf("frame with the collection open, drawn: %.2f ms  (budget %.0f ms)\n", ms, FRAME_BUDGET_MS);
    });
}
