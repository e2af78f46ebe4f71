// The cone's physics workload, on the engine and on bare Box2D in the same binary: 40 sensors that
// all move, one step, then a fan of closest-hit rays of length 12 from one eye, on a layer mask.
// The engine's cost over Box2D's is the figure; budget 1.0x at 101 rays and 1.2x at 404.
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/layer_set.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include "figures.h"
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace eng;

namespace {
// Runs one moving scene twice, through the engine and directly on Box2D, and prints the ratio of
// the two times. Both loops take positions, layers and ray directions from the same layout
// functions, so a change there reaches both sides. An iteration moves the sensors, steps the world
// and then casts the fan, in that order. Results are gathered by run name and compared after all
// runs have ended.
constexpr int SENSORS = 40;
constexpr float RAY_LENGTH = 12;
constexpr float PI = 3.14159265f;
// The rays start inside the eye's own box; its layer differs from the one they look for, so the
// mask rejects it.
constexpr int EYE_LAYER = 9, SEEN_LAYER = 8;

// The same scene for both: where sensor i sits at time t, its shape and its layer.
struct Layout {
    // Ten columns 1.5 apart slide left by up to 6 units and then jump back. Sensor 13 at t = 7
    // sits at 3 * 1.5 - 1 = 3.5.
    static float X(int i, float t) { return float(i % 10) * 1.5f - std::fmod(t, 6.f); }
    static float Y(int i, float t) { return float(i / 10) * 1.2f - 2 + (i % 2 ? 0.5f : -0.5f) * std::sin(t); }
    static bool Box(int i) { return i % 2; }
    // Sensors 0, 3, 6 up to 39 can be struck: 14 of the 40. The rest still cost the ray search
    // time before the mask rejects them.
    static int Layer(int i) { return i % 3 == 0 ? SEEN_LAYER : 0; }
    static b2Vec2 Ray(int r, int rays) {
        // The fan is centred on straight left: ray 0 of 101 points at 225 degrees, ray 50 at 180
        // and ray 100 at 135. There must be at least two rays, as the count less one divides.
        float a = (45.f - 90.f * float(r) / float(rays - 1)) * PI / 180.f + PI;
        return {std::cos(a), std::sin(a)};
    }
};
const b2Vec2 EYE{10, 0};
// Scene time per iteration, so one slide of 6 units takes 300 iterations. It is not the length of
// the physics step.
constexpr float STEP = 0.02f;

void BM_Engine(benchmark::State& state) {
    const int rays = int(state.range(0));
    Log::SetQuiet(true);
    Engine::Boot();
    std::vector<Transform*> sensors;
    for (int i = 0; i < SENSORS; ++i) {
        auto* go = GameObject::Create("sensor" + std::to_string(i));
        go->layer = Layout::Layer(i);
        if (Layout::Box(i)) {
            auto* c = go->AddComponent<BoxCollider2D>();
            c->size = {0.8f, 1.0f};
            c->isTrigger = true;
        } else {
            auto* c = go->AddComponent<CircleCollider2D>();
            c->radius = 0.4f;
            c->isTrigger = true;
        }
        sensors.push_back(go->transform());
    }
    auto* eye = GameObject::Create("eye");
    eye->layer = EYE_LAYER;
    eye->transform()->localPosition = {EYE.x, EYE.y, 0};
    eye->AddComponent<BoxCollider2D>()->isTrigger = true;
    const uint32_t mask = LayerSet::GetMask({SEEN_LAYER});
    auto& world = Engine::System<PhysicsWorld>();

    float t = 0;
    for (auto _ : state) {
        t += STEP;
        // Moved through the transforms, so carrying them over to the physics world is part of the
        // engine's measured cost.
        for (int i = 0; i < SENSORS; ++i) sensors[size_t(i)]->localPosition = {Layout::X(i, t), Layout::Y(i, t), 0};
        world.FixedStep();
        // Stays at this value when no ray strikes.
        float closest = 1e9f;
        for (int r = 0; r < rays; ++r) {
            b2Vec2 d = Layout::Ray(r, rays);
            RayHit hit = Physics::CastRay({EYE.x, EYE.y}, {d.x, d.y}, RAY_LENGTH, mask);
            if (hit && hit.distance < closest) closest = hit.distance;
        }
        benchmark::DoNotOptimize(closest);
    }
    Engine::Shutdown();
}

// Closest hit on the mask, as a plain Box2D program writes it.
struct ClosestOnMask : b2RayCastCallback {
    uint16 mask;
    b2Fixture* best = nullptr;
    float fraction = 1;
    explicit ClosestOnMask(uint16 m) : mask(m) {}
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float frac) override {
        // To Box2D, -1 means ignore this fixture and go on; 0 would end the ray.
        if (!(f->GetFilterData().categoryBits & mask)) return -1;
        best = f;
        fraction = frac;
        // Returning the fraction cuts the ray there, so later reports can only be nearer and the
        // last one accepted is the closest. After a hit at 0.5 the ray of 12 searches only its
        // first 6 units.
        return frac;
    }
};

void BM_Box2D(benchmark::State& state) {
    const int rays = int(state.range(0));
    b2World world(b2Vec2(0, 0));
    std::vector<b2Body*> bodies;
    auto sensor = [&](b2Shape& shape, int layer, b2Vec2 at) {
        b2BodyDef bd;
        // Box2D makes contacts only where at least one body is dynamic, so static sensors would
        // leave the step with less to do.
        bd.type = b2_dynamicBody;
        bd.gravityScale = 0;
        bd.position = at;
        b2Body* b = world.CreateBody(&bd);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.isSensor = true;
        // One bit per layer: layer 8 gives 0x100 and 9 gives 0x200. Category bits are 16 wide, so
        // layers 16 apart would share a bit.
        fd.filter.categoryBits = uint16(1u << (layer % 16));
        // Box2D clones the shape, so the caller's local shapes may go out of scope.
        b->CreateFixture(&fd);
        return b;
    };
    for (int i = 0; i < SENSORS; ++i) {
        b2PolygonShape box;
        // Half extents: this is the same 0.8 by 1.0 box as on the engine side.
        box.SetAsBox(0.4f, 0.5f);
        b2CircleShape circle;
        circle.m_radius = 0.4f;
        bodies.push_back(Layout::Box(i) ? sensor(box, Layout::Layer(i), {0, 0}) : sensor(circle, Layout::Layer(i), {0, 0}));
    }
    b2PolygonShape eyeBox;
    eyeBox.SetAsBox(0.5f, 0.5f);
    sensor(eyeBox, EYE_LAYER, EYE);
    const uint16 mask = uint16(1u << SEEN_LAYER);

    float t = 0;
    for (auto _ : state) {
        t += STEP;
        for (int i = 0; i < SENSORS; ++i) bodies[size_t(i)]->SetTransform({Layout::X(i, t), Layout::Y(i, t)}, 0);
        world.Step(1.f / 60, 8, 3);
        float closest = 1e9f;
        for (int r = 0; r < rays; ++r) {
            // A new callback for each ray, since it holds the best hit of one cast.
            ClosestOnMask cb(mask);
            world.RayCast(&cb, EYE, EYE + RAY_LENGTH * Layout::Ray(r, rays));
            if (cb.best && cb.fraction * RAY_LENGTH < closest) closest = cb.fraction * RAY_LENGTH;
        }
        benchmark::DoNotOptimize(closest);
    }
}

// The ray counts must match those in main, which finds the results by names such as BM_Engine/101.
BENCHMARK(BM_Engine)->Arg(101)->Arg(404)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2D)->Arg(101)->Arg(404)->Unit(benchmark::kMicrosecond);

std::map<std::string, double> us;  // run name -> microseconds per step
}  // namespace

int main(int argc, char** argv) {
    return figures::Main(
        argc, argv, [](const figures::Run& r) { us[r.run_name.str()] = figures::Seconds(r) * 1e6; },
        [] {
            for (auto [rays, budget] : {std::pair{101, 1.0}, std::pair{404, 1.2}}) {
                std::string arg = "/" + std::to_string(rays);
                double e = us["BM_Engine" + arg], b = us["BM_Box2D" + arg];
                // Looking up a run that was filtered out adds a zero entry, so a missing half
                // skips the line and avoids dividing by zero.
                if (e <= 0 || b <= 0) continue;
                std::printf("cone workload (%d sensors moved, step, %d rays of %.0f): engine %.1f us, bare Box2D %.1f us: "
                            "%.2fx  (budget %.1fx)\n",
                            SENSORS, rays, RAY_LENGTH, e, b, e / b, budget);
            }
        });
}
