// One frame of a running level with the vision cone on: the gameplay scene's logic, the physics
// step and the cone's 101 rays and mesh, over a screen of ten obstacles scrolling past. Drawing is
// off. Budget: 0.1 ms on one core.
#include "data/data_manager.h"
#include "data/level.h"
#include "foundation/sound_controller.h"
#include "gameplay/field_of_view.h"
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
#include "platform/core/scene_manager.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/mesh_filter.h"
#include "platform/services/services.h"
#include "scenes/gameplay_scene.h"
#include <benchmark/benchmark.h>
#include "figures.h"
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {
constexpr double BUDGET_US = 100;
constexpr int OBSTACLES = 10;
constexpr float SCREEN_WIDTH = 8;  // world units across a portrait screen
constexpr double FRAME = 1.0 / 60;

void BM_ConeFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    Services::Reset();
    Engine::Boot();
    Engine::renderEnabled = false;
    Screen::SetSize(540, 960);
    fs::path dir = fs::temp_directory_path() / ("tiptoe_bench_cone_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Application::persistentDataPath = dir.string();
    Prefs::Use(std::make_unique<MemoryStore>());
    DeviceClock::UseFixed(1773144000);
    Random::InitState(7);
    DataManager::RegisterTemplate();
    SoundController::RegisterTemplate();
    GameplayScene::Register();

    // A level that never ends and whose dog never scans: the cone stays as the bench sets it.
    Level level;
    level.level = 2;
    level.totalDistance = 1e9f;
    DataManager* dm = DataManager::Instance();
    dm->levels = {level};
    dm->playerData.level = 0;
    SceneManager::LoadNow(GameplayScene::NAME);
    Engine::Frame(FRAME, FRAME);

    GameplayController* gc = GameplayController::Instance();
    gc->isPlaying = true;
    gc->OnStartGame();

    // A screen of obstacles inside the course container, so they scroll with the street.
    GameObject* screen = GameObject::Create("screen", gc->obstacleTrf);
    for (int i = 0; i < OBSTACLES; ++i) {
        GameObject* box = GameObject::Create("obstacle_" + std::to_string(i), screen->transform());
        box->layer = Layers::OBSTACLE;
        box->transform()->localPosition = {1.2f + float(i) * SCREEN_WIDTH / OBSTACLES, 0.4f + 0.3f * float(i % 3), 0};
        box->AddComponent<BoxCollider2D>()->size = {0.6f, 0.8f + 0.2f * float(i % 2)};
    }

    // From the dog's eye down the street ahead of the cat, never onto it: the run goes on.
    FieldOfView* cone = gc->fovs.front();
    Vector3 eye{2.6f, 4.2f, -0.02f};
    cone->SetFoV(60);
    cone->SetOrigin(eye, false);
    cone->SetViewDistance(8);
    cone->SetAimDirection(Vector3{4, 0, 0} - eye);
    gc->SetActiveFovs(true);
    Engine::Frame(FRAME, FRAME);

    int struck = 0;
    for (auto _ : state) {
        Input::BeginFrame(false, {270, 480});
        Engine::Frame(FRAME, FRAME);
        // The street carries the screen off to the left; bring it back on from the right.
        Transform* t = screen->transform();
        if (t->position().x < -SCREEN_WIDTH) t->localPosition.x += 2 * SCREEN_WIDTH;
        benchmark::DoNotOptimize(cone->mesh->vertices.data());
    }
    for (size_t i = 1; i < cone->mesh->vertices.size(); ++i)
        if (cone->mesh->vertices[i].z == 0) ++struck;
    state.counters["struck_rays_last_frame"] = struck;
    if (gc->hasDetected || !gc->CheckEnermyScan()) state.SkipWithError("the cone caught the cat or went off");
    Engine::Shutdown();
    Services::Reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_ConeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return figures::Main(argc, argv, [](const figures::Run& r) {
        std::printf("running level frame, cone on (101 rays, %d obstacles): %.2f us  (budget %.0f us)\n", OBSTACLES,
                    r.GetAdjustedRealTime(), BUDGET_US);
    });
}
