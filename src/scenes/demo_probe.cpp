/*
 * Logs its life-cycle callbacks and, from Start on, a counter line about once a second.
 */
#include "scenes/demo_probe.h"
#include "platform/core/log.h"
#include "platform/core/sequence.h"

using namespace eng;

void DemoProbe::OnCreate() { Log::Info("demo: OnCreate"); }
void DemoProbe::OnEnable() { Log::Info("demo: OnEnable"); }
void DemoProbe::Start() {
    Log::Info("demo: Start");
    StartSequence(Tick());
}
void DemoProbe::OnAppPause(bool paused) { Log::Info(paused ? "demo: paused" : "demo: resumed"); }
void DemoProbe::OnAppQuit() { Log::Info("demo: quit"); }

Sequence DemoProbe::Tick() {
    // The wait comes before the log, so "tick 1" appears about a second after Start; the loop has
    // no exit of its own.
    for (int n = 1;; ++n) {
        co_await WaitSeconds(1);
        Log::Info("demo: tick " + std::to_string(n));
    }
}
