// Start-up data: the data manager loading every data file and asset folder (budget 20 ms), and
// every level read and its strings parsed (budget 1 ms).
#include "data/data_manager.h"
#include "data/json_list.h"
#include "data/level.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/memory_store.h"
#include "platform/core/prefs.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include <benchmark/benchmark.h>
#include "figures.h"
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

using namespace eng;

namespace fs = std::filesystem;

namespace {
// Times two parts of start-up and prints them against a table keyed by benchmark function name.
// The first benchmark boots the engine on a new copy of the assets with the clock paused, then
// times the data manager's first use; the second parses the level list from text already in
// memory. The first must put the resource root back when it ends, because the second reads through
// it.
const std::map<std::string, std::pair<std::string, double>>& Budgets() {
    // Budgets are in microseconds; the report divides by 1000 to print milliseconds.
    static const std::map<std::string, std::pair<std::string, double>> b = {
        {"BM_StartLoad", {"data manager start (data files, sprites, templates, clips)", 20000}},
        {"BM_ParseAllLevels", {"all levels read and parsed", 1000}},
    };
    return b;
}

// Sprite folders are cached by path for the whole process, so each start reads a copy of the
// assets under a path of its own: every iteration pays what a real start pays.
void BM_StartLoad(benchmark::State& state) {
    Log::SetQuiet(true);
    // The process id keeps two runs at the same time out of each other's folders.
    std::string base = (fs::temp_directory_path() / ("tiptoe_bench_" + std::to_string(::getpid()))).string();
    fs::create_directories(base);
    int n = 0;
    size_t levels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string root = base + "/" + std::to_string(n++);
        fs::copy(TIPTOE_ASSET_DIR, root, fs::copy_options::recursive);
        Resources::SetRoot(root);
        Engine::Boot();
        Prefs::Use(std::make_unique<MemoryStore>());
        // An empty scene is loaded while the clock is paused, so only the data manager's own work
        // is timed.
        SceneManager::RegisterScene("Empty", [] {});
        SceneManager::LoadNow("Empty");
        state.ResumeTiming();

        DataManager* dm = DataManager::Instance();
        benchmark::DoNotOptimize(dm);
        // Read before the shutdown below, and kept outside the loop for the counter.
        levels = dm->levels.size();

        state.PauseTiming();
        Engine::Shutdown();
        fs::remove_all(root);
        state.ResumeTiming();
    }
    fs::remove_all(base);
    // The copies are deleted by now, so the root must point back at the real assets for whatever
    // loads next.
    Resources::SetRoot(TIPTOE_ASSET_DIR);
    state.counters["levels"] = double(levels);
}
// A fixed count, because each iteration also copies the whole asset folder off the clock.
BENCHMARK(BM_StartLoad)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ParseAllLevels(benchmark::State& state) {
    Log::SetQuiet(true);
    // Fetched once before the loop, so the figure covers parsing and not the file read.
    auto text = Resources::LoadText("LevelData");
    if (!text) {
        state.SkipWithError("LevelData missing");
        return;
    }
    size_t items = 0;
    for (auto _ : state) {
        std::vector<Level> levels;
        std::string error;
        if (!JsonList::Parse(*text, levels, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        items = 0;
        // Calling both accessors puts the work on each level's strings inside the timed loop. The
        // sum restarts on each pass, so the counter shows one pass's entries.
        for (const Level& l : levels) items += l.Milestone().size() + l.EnermyData().size();
        benchmark::DoNotOptimize(items);
    }
    state.counters["entries"] = double(items);
}
BENCHMARK(BM_ParseAllLevels)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return figures::Main(argc, argv, [](const figures::Run& r) {
        // The function name alone has no iteration suffix, so it matches the table's keys exactly;
        // a benchmark without an entry prints nothing.
        auto it = Budgets().find(r.run_name.function_name);
        if (it == Budgets().end()) return;
        double us = figures::Seconds(r) * 1e6;
        std::printf("%s: %.3f ms  (budget %.3f ms)\n", it->second.first.c_str(), us / 1000, it->second.second / 1000);
    });
}
