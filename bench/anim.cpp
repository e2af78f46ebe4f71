// Skeletal animation cost of one frame: 10 skeletons of 20 bones, each bone turning and some
// moving, advanced and posed by the animation system. Budget: 20 us on one core.
#include "platform/anim/animation_state.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/skeleton_data.h"
#include "platform/anim/skeleton_instance.h"
#include "platform/core/engine.h"
#include <benchmark/benchmark.h>
#include "figures.h"
#include <nlohmann/json.hpp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace eng;

namespace {
// Writes a skeleton as JSON text, parses it once, hands the result to ten instances and times the
// animation system advancing them all. Bones, slots, skin entries and timelines take their names
// from one helper, so references between them match. Booting, building and registering come before
// the timed loop, and the instances are dropped before the engine shuts down.
std::string BoneName(int i) {
    std::string n = std::to_string(i);
    return n.insert(0, 1, 'b');
}

std::string TwentyBoneSkeleton() {
    using nlohmann::json;
    json bones = json::array(), slots = json::array(), skin = json::object(), timelines = json::object();
    for (int i = 0; i < 20; ++i) {
        std::string n = BoneName(i);
        json b = {{"name", n}, {"x", 3}, {"rotation", 5}};
        // Bones 1 and 2 hang from 0, 3 and 4 from 1, and 19 from 9. A parent has a lower index
        // than its child, so it is already in the array; bone 0 has no parent and is the root.
        if (i > 0) b["parent"] = BoneName((i - 1) / 2);  // a small tree, like limbs
        bones.push_back(b);
        slots.push_back({{"name", n}, {"bone", n}, {"attachment", n}});
        skin[n] = {{n, {{"width", 4}, {"height", 2}}}};
        // The first and last keys hold the same value, so the looped clip joins at 1.2 s without a
        // jump.
        json rotate = json::array({{{"time", 0}, {"value", 0}}, {{"time", 0.4}, {"value", 30}}, {{"time", 0.8}, {"value", -10}}, {{"time", 1.2}, {"value", 0}}});
        timelines[n] = {{"rotate", rotate}};
        // Bones 0, 3, 6 and so on up to 18 also move: seven of the twenty.
        if (i % 3 == 0)
            timelines[n]["translate"] = json::array({{{"time", 0}, {"x", 0}}, {{"time", 0.6}, {"x", 2}, {"y", 1}}, {{"time", 1.2}, {"x", 0}}});
    }
    json anims = {{"run", {{"bones", timelines}, {"events", json::array({{{"time", 0.3}, {"name", "on_ground"}}, {{"time", 0.9}, {"name", "on_ground"}}})}}}};
    return json{{"bones", bones}, {"slots", slots}, {"skins", {{"default", skin}}}, {"animations", anims}}.dump();
}

void BM_AnimationFrame(benchmark::State& state) {
    Engine::Boot();
    auto data = SkeletonData::Parse(TwentyBoneSkeleton(), "bench.json");
    std::vector<std::unique_ptr<SkeletonInstance>> instances;
    int footfalls = 0;
    for (int i = 0; i < 10; ++i) {
        auto inst = std::make_unique<SkeletonInstance>(data);
        inst->state().SetAnimation(0, "run", true);
        inst->state().AddEventListener([&](const TrackEntry&, const AnimationEvent&) { ++footfalls; });
        inst->Advance(0.1f * i);  // out of step with each other
        inst->Register();
        instances.push_back(std::move(inst));
    }
    auto& sys = Engine::System<AnimationSystem>();
    for (auto _ : state) sys.Advance(1.f / 60);
    benchmark::DoNotOptimize(footfalls);
    // The listeners hold a reference to the local counter, so the instances go while it and the
    // engine still exist.
    instances.clear();
    Engine::Shutdown();
}
BENCHMARK(BM_AnimationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return figures::Main(argc, argv, [](const figures::Run& r) {
        // The adjusted time comes in the unit set at registration, so this label holds only while
        // that stays microseconds.
        std::printf("animation frame (10 skeletons x 20 bones): %.2f us  (budget 20 us)\n", r.GetAdjustedRealTime());
    });
}
