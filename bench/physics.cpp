// One fixed step of a screen of course objects plus the vision cone's 101 rays.
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_world.h"
#include <benchmark/benchmark.h>
#include "figures.h"
#include <cmath>
#include <cstdio>

namespace {
constexpr double BUDGET_US = 40;
constexpr int COLLIDERS = 40;
constexpr int RAYS = 101;
double lastMeanUs = 0;

void BM_PhysicsStepAndRays(benchmark::State& state) {
    Log::SetQuiet(true);
    Engine::Boot();
    auto* course = GameObject::Create("course");
    std::vector<Transform*> moving;
    for (int i = 0; i < COLLIDERS; ++i) {
        auto* go = GameObject::Create("obj" + std::to_string(i), course->transform());
        go->layer = i % 3 == 0 ? 8 : 0;
        go->transform()->localPosition = {float(i % 10) * 1.5f, float(i / 10) * 1.2f - 2, 0};
        if (i % 2) {
            auto* c = go->AddComponent<BoxCollider2D>();
            c->size = {0.8f, 1.0f};
            c->isTrigger = i % 4 == 1;
        } else {
            auto* c = go->AddComponent<CircleCollider2D>();
            c->radius = 0.4f;
            c->isTrigger = true;
        }
        moving.push_back(go->transform());
    }
    auto* cat = GameObject::Create("cat");
    cat->layer = 9;
    cat->AddComponent<BoxCollider2D>();
    uint32_t mask = LayerMask::GetMask({8, 9});
    auto& world = Engine::System<PhysicsWorld>();

    float t = 0;
    for (auto _ : state) {
        // The street scrolls and every object drifts on its own.
        t += 0.02f;
        course->transform()->localPosition.x = -std::fmod(t, 6.f);
        for (size_t i = 0; i < moving.size(); ++i) moving[i]->localPosition.y += (i % 2 ? 0.01f : -0.01f) * std::sin(t);
        world.FixedStep();
        float closest = 1e9f;
        for (int r = 0; r <= RAYS - 1; ++r) {
            float a = (45.f - 90.f * r / (RAYS - 1)) * 3.14159265f / 180.f + 3.14159265f;
            RaycastHit2D hit = Physics2D::Raycast({10, 0}, {std::cos(a), std::sin(a)}, 12, mask);
            if (hit && hit.distance < closest) closest = hit.distance;
        }
        benchmark::DoNotOptimize(closest);
    }
    Engine::Shutdown();
    state.counters["us_per_step"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["budget_us"] = BUDGET_US;
}
BENCHMARK(BM_PhysicsStepAndRays)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return figures::Main(
        argc, argv, [](const figures::Run& r) { lastMeanUs = r.GetAdjustedRealTime(); },
        [] { std::printf("physics step+%d rays: %.1f us (budget %.0f us)\n", RAYS, lastMeanUs, BUDGET_US); });
}
