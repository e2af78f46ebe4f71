// A frame of a running level with a screen of course objects, and a whole level of about a
// minute, both headless: logic and physics, no drawing.
#include <benchmark/benchmark.h>
#include "figures.h"
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>
#include "data/data_manager.h"
#include "data/level.h"
#include "foundation/smart_pool.h"
#include "foundation/sound_controller.h"
#include "gameplay/course_objects/npc.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/layers.h"
#include "gameplay/player_controller.h"
#include "platform/core/application.h"
#include "platform/core/device_clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/memory_store.h"
#include "platform/core/prefs.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "scenes/gameplay_scene.h"

using namespace eng;

namespace {
constexpr double FRAME_BUDGET_MS = 0.05;
constexpr double LEVEL_BUDGET_S = 0.2;
// One fixed step for every frame, so simulated time depends on the number of frames and not on the
// machine's speed.
constexpr double DT = 1.0 / 60;

// Stands in for a course object: a trigger that goes back to the pool 15 behind the cat.
class BenchNpc : public NPC {
public:
    // The distance alone would also catch objects far ahead, hence the second test. With the cat
    // at 20, an object at 4 goes back to the pool, while one at 36 stays.
    void Update() override {
        PlayerController* cat = GameplayController::Instance()->playerController;
        float x = transform()->position().x, catX = cat->transform()->position().x;
        if (std::abs(x - catX) > 15 && x < catX) SmartPool::Instance()->Despawn(gameObject());
    }
};

// Lays objects from distance 2 up to, but not including, the total, cycling through five ids.
// MakeLevel(180, 2) gives 89 strings, from "2.000000_1" and "4.000000_2" up to distance 178.
Level MakeLevel(float total, float spacing) {
    Level l;
    l.level = 2;
    l.totalDistance = total;
    int ids[] = {1, 2, 3, 1, 3};
    int n = 0;
    for (float d = 2; d < total; d += spacing) l.object.push_back(std::to_string(d) + "_" + std::to_string(ids[n++ % 5]));
    return l;
}

// Starts the engine from nothing and leaves the given level running, ready for the caller to step.
// Each call needs a matching Shutdown before the next.
void Boot(const Level& level) {
    Log::SetQuiet(true);
    Engine::Boot();
    Engine::SetRenderEnabled(false);
    Screen::SetSize(540, 960);
    Application::SetDataFolder("/tmp");
    // Preferences live in memory, so nothing saved by one run reaches the next; with the fixed
    // clock and seed below, repeated runs start alike.
    Prefs::Use(std::make_unique<MemoryStore>());
    DeviceClock::UseFixed(1773144000);
    Random::InitState(1);
    struct Def {
        const char* name;
        int id;
        NpcType type;
    } defs[] = {{"Objects/Finish", 0, NpcType::obstacle},
                {"Objects/Box", 1, NpcType::obstacle},
                {"Objects/Coin", 2, NpcType::item},
                {"Objects/Pad", 3, NpcType::item}};
    for (const Def& d : defs)
        Resources::RegisterTemplate(d.name, [d](Transform* parent) {
            // Adding 8 skips "Objects/", so "Objects/Box" names its object "Box". Every name in
            // the table must keep that prefix. The lambda copies its entry, because the table is
            // gone once Boot returns.
            GameObject* go = GameObject::Create(d.name + 8, parent);
            go->layer = d.type == NpcType::obstacle ? Layers::OBSTACLE : Layers::COURSE_OBJECT;
            auto* npc = go->AddComponent<BenchNpc>();
            npc->id = d.id;
            npc->type = d.type;
            auto* box = go->AddComponent<BoxCollider2D>();
            box->isTrigger = true;
            box->size = {0.8f, 1.f};
            return go;
        });
    DataManager::RegisterTemplate();
    SoundController::RegisterTemplate();
    GameplayScene::Register();
    // The one-level list is put in place before the scene loads, so the scene finds this level and
    // not the shipped ones.
    DataManager::Instance()->levels = {level};
    SceneManager::LoadNow(GameplayScene::NAME);
    // No press, with the pointer at the middle of the 540x960 screen; the benchmarks repeat this
    // before their timed frames.
    Input::BeginFrame(false, {270, 480});
    Engine::Frame(DT, DT);
    GameplayController* gc = GameplayController::Instance();
    gc->isPlaying = true;
    gc->OnStartGame();
}

void Shutdown() {
    Engine::Shutdown();
}

// The benchmarks and the report callback fill these; the closing lambda in main reads them.
double frameMs = 0, levelS = 0;
size_t onScreen = 0;

void BM_RunningFrame(benchmark::State& state) {
    // Objects a unit apart: about a dozen between the cat and the right edge, more behind.
    Boot(MakeLevel(1e6f, 1));
    // The untimed run to 30 units goes well past the 15 at which objects are returned, so spawning
    // and despawning are both under way when timing starts.
    GameplayController* gc = GameplayController::Instance();
    while (gc->playerController->DistanceTraveled() < 30) Engine::Frame(DT, DT);
    for (auto _ : state) {
        Input::BeginFrame(false, {270, 480});
        Engine::Frame(DT, DT);
    }
    // Counted before Shutdown, while the scene still exists. It takes in active objects behind the
    // cat as well as visible ones, and leaves out inactive children.
    onScreen = 0;
    for (int i = 0; i < gc->obstacleTrf->childCount(); ++i)
        if (gc->obstacleTrf->GetChild(i)->gameObject()->activeInHierarchy()) ++onScreen;
    Shutdown();
    state.counters["objects"] = static_cast<double>(onScreen);
}
BENCHMARK(BM_RunningFrame)->Unit(benchmark::kMicrosecond);

void BM_WholeLevel(benchmark::State& state) {
    // 60 seconds at 3 units/s, an object every 2 units.
    Level level = MakeLevel(180, 2);
    for (auto _ : state) {
        // Every pass plays the level from a fresh engine; starting and stopping it are kept out of
        // the time.
        state.PauseTiming();
        Boot(level);
        state.ResumeTiming();
        GameplayController* gc = GameplayController::Instance();
        int frames = 0;
        // At most 5400 frames, or 90 simulated seconds against the expected 60, so a level that
        // never finishes still ends the loop.
        while (!gc->hasFinish && frames < 60 * 90) {
            Input::BeginFrame(false, {270, 480});
            Engine::Frame(DT, DT);
            ++frames;
        }
        state.PauseTiming();
        if (!gc->hasFinish) state.SkipWithError("the level did not finish");
        // Assigned, not added, so it holds the frames of the latest pass.
        state.counters["frames"] = frames;
        Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WholeLevel)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return figures::Main(
        argc, argv,
        [](const figures::Run& r) {
            double seconds = figures::Seconds(r);
            // Matches part of the name, so any suffix the library adds does no harm. Seconds
            // become milliseconds here to suit the frame budget.
            if (r.benchmark_name().find("RunningFrame") != std::string::npos) frameMs = seconds * 1e3;
            if (r.benchmark_name().find("WholeLevel") != std::string::npos) levelS = seconds;
        },
        [] {
            std::printf("running frame (%zu course objects live): %.4f ms  (budget %.2f ms)%s\n", onScreen, frameMs,
                        FRAME_BUDGET_MS, frameMs <= FRAME_BUDGET_MS ? "" : "  OVER BUDGET");
            std::printf("whole 60 s level headless: %.4f s  (budget %.1f s)%s\n", levelS, LEVEL_BUDGET_S,
                        levelS <= LEVEL_BUDGET_S ? "" : "  OVER BUDGET");
        });
}
