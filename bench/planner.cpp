// Solving every shipped level: the policy's run and the replay that proves its script.
#include "tools/planner.h"

#include <benchmark/benchmark.h>
#include "figures.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "data/json_list.h"
#include "data/level.h"

namespace {
constexpr double BUDGET_S = 10;

// Counts the levels by parsing the whole shipped list. A file that cannot be opened or parsed
// gives 0, so no level is then solved.
int LevelCount() {
    std::ifstream in(std::string(TIPTOE_ASSET_DIR) + "/LevelData.json");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<Level> levels;
    std::string error;
    return JsonList::Parse(text.str(), levels, error) ? static_cast<int>(levels.size()) : 0;
}

// Globals, because the closing lambda in main prints them after the benchmark's State is gone.
double allS = 0;
int levelCount = 0, unsolved = 0;

void BM_SolveEveryLevel(benchmark::State& state) {
    levelCount = LevelCount();
    CommandLine cmd;
    std::string error;
    // A fixed date and time keeps the solved runs from depending on the day the bench is run.
    CommandLine::Parse({"--now", "2026-03-10T12:00:00"}, cmd, error);
    for (auto _ : state) {
        // Reset for each pass, so the count never adds up over several.
        unsolved = 0;
        for (int n = 0; n < levelCount; ++n)
            if (!Planner::Solve(cmd, n).won) ++unsolved;
    }
    state.counters["levels"] = levelCount;
    state.counters["unsolved"] = unsolved;
}
// One pass only: the library would otherwise choose the number of passes itself.
BENCHMARK(BM_SolveEveryLevel)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return figures::Main(
        argc, argv, [](const figures::Run& r) { allS = figures::Seconds(r); },
        [] {
            std::printf("solving all %d shipped levels (%d unsolved): %.2f s  (budget %.1f s)%s\n", levelCount, unsolved,
                        allS, BUDGET_S, allS <= BUDGET_S && unsolved == 0 ? "" : "  OVER BUDGET");
        });
}
