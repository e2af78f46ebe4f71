// Fixed steps with a crowd of course objects at one distance: contacts begin, stay and end as
// the street carries them past the cat, and every one is dispatched to its behaviours. Either
// every pair in the crowd makes contacts, or the crowd's layer is kept apart from itself, as the
// game keeps its course objects.
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include <benchmark/benchmark.h>
#include "figures.h"
#include <cstdio>

using namespace eng;

namespace {
// Linear in the crowd: 2,000 objects may cost at most this per step.
constexpr double BUDGET_US_PER_OBJECT = 2.0;
constexpr int CROWD_LAYER = 9;
double meanUs[3] = {0, 0, 0};

struct Counter : Behaviour {
    long contacts = 0;
    void OnTriggerBegin(Collider2D*) override { ++contacts; }
    void OnTriggerStay(Collider2D*) override { ++contacts; }
    void OnTriggerEnd(Collider2D*) override { ++contacts; }
};

void BM_CrowdAtOneDistance(benchmark::State& state) {
    const int crowd = int(state.range(0));
    const bool apart = state.range(1) != 0;
    Log::SetQuiet(true);
    Engine::Boot();
    if (apart) Physics::IgnoreLayerCollision(CROWD_LAYER, CROWD_LAYER);
    auto* street = GameObject::Create("street");
    for (int i = 0; i < crowd; ++i) {
        auto* go = GameObject::Create("obj" + std::to_string(i), street->transform());
        go->layer = CROWD_LAYER;
        go->transform()->localPosition = {8, float(i % 4) * 0.3f, 0};
        if (i % 2) {
            auto* c = go->AddComponent<BoxCollider2D>();
            c->size = {0.8f, 1.0f};
            c->isTrigger = i % 4 == 1;
        } else {
            go->AddComponent<CircleCollider2D>()->radius = 0.4f;
            go->GetComponent<CircleCollider2D>()->isTrigger = true;
        }
        go->AddComponent<Counter>();
    }
    auto* cat = GameObject::Create("cat");
    cat->AddComponent<BoxCollider2D>()->size = {1, 1};
    auto* seen = cat->AddComponent<Counter>();
    auto& world = Engine::System<PhysicsWorld>();

    float x = 0;
    for (auto _ : state) {
        // Back and forth across the cat, so contacts keep beginning and ending.
        x += 0.2f;
        if (x > 16) x = 0;
        street->transform()->localPosition.x = -x;
        world.FixedStep();
    }
    benchmark::DoNotOptimize(seen->contacts);
    Engine::Shutdown();
}
BENCHMARK(BM_CrowdAtOneDistance)
    ->Args({200, 0})
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return figures::Main(
        argc, argv,
        [](const figures::Run& r) {
            int slot = r.run_name.args == "2000/1" ? 2 : r.run_name.args == "2000/0" ? 1 : 0;
            meanUs[slot] = figures::Seconds(r) * 1e6;
        },
        [] {
            std::printf("contact dispatch, 200 objects at one distance: %.0f us a step\n", meanUs[0]);
            std::printf("contact dispatch, 2000 objects at one distance, every pair touching: %.0f us a step\n",
                        meanUs[1]);
            std::printf("contact dispatch, 2000 objects at one distance, kept apart on their layer: %.0f us a step "
                        "(budget %.0f us)\n",
                        meanUs[2], BUDGET_US_PER_OBJECT * 2000);
        });
}
