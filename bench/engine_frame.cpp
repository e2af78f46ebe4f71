// Engine overhead of one frame: 1,000 active behaviours with empty Updates and 100 waiting
// sequences. Budget: 50 us on one core.
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/sequence.h"
#include <benchmark/benchmark.h>
#include "figures.h"
#include <cstdio>

using namespace eng;

namespace {
// Fills the engine with 1,000 objects whose update does nothing and 100 whose sequence sleeps,
// then times whole frames with rendering off, so that what remains is the engine's own
// bookkeeping.
struct Empty : Behaviour {
    void Update() override {}
};
struct Waiter : Behaviour {
    void Start() override { StartSequence(Wait()); }
    Sequence Wait() {
        // A wait lasts 60,000 frames of 1/60 s, so nearly all timed frames find the sequences
        // still asleep.
        for (;;) co_await WaitSeconds(1000);
    }
};

void BM_EngineFrame(benchmark::State& state) {
    Engine::Boot();
    Engine::BeginConstruction();
    for (int i = 0; i < 1000; ++i) GameObject::Create("b")->AddComponent<Empty>();
    for (int i = 0; i < 100; ++i) GameObject::Create("s")->AddComponent<Waiter>();
    Engine::EndConstruction();
    Engine::SetRenderEnabled(false);
    // One frame off the clock, so work done once for new objects is not counted.
    Engine::Frame(1.0 / 60, 1.0 / 60);
    for (auto _ : state) Engine::Frame(1.0 / 60, 1.0 / 60);
    Engine::Shutdown();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return figures::Main(argc, argv, [](const figures::Run& r) {
        std::printf("engine frame (1000 behaviours, 100 sequences): %.2f us  (budget 50 us)\n", r.GetAdjustedRealTime());
    });
}
