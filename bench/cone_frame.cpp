// One frame of a running level with the vision cone on: the gameplay scene's logic, the physics
// step and the cone's 101 rays and mesh, over a screen of 10 to 640 obstacles scrolling past. Drawing
// is off. Budget: 0.1 ms on one core for a screen of ten, and a cost that grows no faster than the
// objects on screen.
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
#include "scenes/gameplay_scene.h"
#include <benchmark/benchmark.h>
#include "figures.h"
#include <unistd.h>
#include <cstdio>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

using namespace eng;

namespace fs = std::filesystem;

namespace {
constexpr double BUDGET_US = 100;
constexpr int SCREENFUL = 10;
constexpr float SCREEN_WIDTH = 8;  // world units across a portrait screen
constexpr float SCREEN_HEIGHT = 4;  // the street and the air above it, up to the dog's eye
constexpr double FRAME = 1.0 / 60;

void BM_ConeFrame(benchmark::State& state) {
    const int OBSTACLES = int(state.range(0));
    Log::SetQuiet(true);
    Engine::Boot();
    Engine::SetRenderEnabled(false);
    Screen::SetSize(540, 960);
    fs::path dir = fs::temp_directory_path() / ("tiptoe_bench_cone_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Application::SetDataFolder(dir.string());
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

    // A screen of obstacles inside the course container, so they scroll with the street: rows of
    // ten or more across the screen, as many rows as it takes, each obstacle smaller as the screen
    // fills so that they stand apart as a screen's objects do.
    GameObject* screen = GameObject::Create("screen", gc->obstacleTrf);
    const int columns = std::max(SCREENFUL, int(std::ceil(std::sqrt(double(OBSTACLES)))));
    const int rows = (OBSTACLES + columns - 1) / columns;
    const float cellW = SCREEN_WIDTH / float(columns), cellH = std::min(1.2f, SCREEN_HEIGHT / float(rows));
    const float scale = std::min(1.f, std::min(cellW / 0.8f, cellH / 1.2f));
    for (int i = 0; i < OBSTACLES; ++i) {
        GameObject* box = GameObject::Create("obstacle_" + std::to_string(i), screen->transform());
        box->layer = Layers::OBSTACLE;
        int col = i % columns, row = i / columns;
        box->transform()->localPosition = {1.2f + float(col) * cellW, 0.4f + 0.3f * float(i % 3) * scale + float(row) * cellH, 0};
        box->AddComponent<BoxCollider2D>()->size = {0.6f * scale, (0.8f + 0.2f * float(i % 2)) * scale};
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
    fs::remove_all(dir);
}
BENCHMARK(BM_ConeFrame)->Arg(SCREENFUL)->Arg(40)->Arg(160)->Arg(640)->Unit(benchmark::kMicrosecond);

std::map<int, double> us;  // obstacles -> microseconds per frame
}  // namespace

int main(int argc, char** argv) {
    return figures::Main(
        argc, argv,
        [](const figures::Run& r) {
            std::string name = r.run_name.str();
            us[std::stoi(name.substr(name.find('/') + 1))] = figures::Seconds(r) * 1e6;
        },
        [] {
            double prev = 0;
            int prevN = 0;
            for (auto [n, t] : us) {
                if (n == SCREENFUL)
                    std::printf("running level frame, cone on (101 rays, %d obstacles): %.2f us  (budget %.0f us)\n", n, t,
                                BUDGET_US);
                else
                    std::printf("running level frame, cone on (101 rays, %d obstacles): %.2f us, %.2fx the cost at %d for "
                                "%.0fx the objects  (budget at most %.0fx)\n",
                                n, t, t / prev, prevN, double(n) / prevN, double(n) / prevN);
                prev = t;
                prevN = n;
            }
        });
}
