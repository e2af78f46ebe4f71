/*
 * Builds the real Gameplay scene from test data and steps it one frame at a time, so a test can
 * read the outcome from live controllers or from captured trace events. SetUp fills the template
 * registry; a test then edits the level list and the hook, calls Load, and begins play with
 * StartRun. Frames and RunUntil both go through Frame, so input and time advance in one place.
 * Load can be called again within a test to build the scene with other data.
 */
#pragma once
#include "support/test_engine.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "data/data_manager.h"
#include "data/level.h"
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
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include "platform/core/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/sprite.h"
#include "platform/services/services.h"
#include "scenes/gameplay_scene.h"

// A course object that only counts what the run asks of it.
class CountingNpc : public NPC {
public:
    // Tests reach this by casting a spawned NPC pointer, which holds because SetUp registers this
    // class for the course templates.
    int disabled = 0;
    void OnDisableObject() override { ++disabled; }
};

// The course templates the tests use, whatever ships: id, kind.
struct TestTemplate {
    const char* name;
    int id;
    NpcType type;
};
inline const std::vector<TestTemplate>& TestTemplates() {
    // Built once and shared. Each name needs the eight-character "Objects/" prefix, which SetUp
    // cuts off to name the game object.
    static const std::vector<TestTemplate> t = {
        {"Objects/Finish", 0, NpcType::obstacle}, {"Objects/Box", 1, NpcType::obstacle},
        {"Objects/Coin", 2, NpcType::item},       {"Objects/Pad", 3, NpcType::item},
        {"Objects/Gift", 4, NpcType::item},
    };
    return t;
}

// Each object string is a distance and an id joined by an underscore: "10_1" puts id 1 at distance
// 10. `total` is the length at which the run is won.
inline Level MakeLevel(int number, std::vector<std::string> objects, float total) {
    Level l;
    l.level = number;
    l.object = std::move(objects);
    l.totalDistance = total;
    return l;
}

// Boots the engine with an in-memory store, a fixed clock and seed, test templates and levels,
// and builds the Gameplay scene. Frames are exactly 1/60 s.
class RunHarness : public EngineTest {
protected:
    // One level without objects, 30 units long, for tests that don't care about the course.
    std::vector<Level> levels = {MakeLevel(2, {}, 30)};
    // Runs in Load after the levels are copied and before the scene is built, so it can change
    // what the scene reads at its start. It stays set for later Loads.
    std::function<void(DataManager&)> beforeScene;

    void SetUp() override {
        seed = 7;
        EngineTest::SetUp();
        for (const TestTemplate& t : TestTemplates()) {
            // The factory captures this copy by value, so it doesn't depend on the loop variable.
            TestTemplate def = t;
            eng::Resources::RegisterTemplate(t.name, [def](eng::Transform* parent) {
                // Cuts the prefix: "Objects/Finish" becomes "Finish".
                eng::GameObject* go = eng::GameObject::Create(std::string(def.name).substr(8), parent);
                go->layer = Layers::COURSE_OBJECT;
                auto* npc = go->AddComponent<CountingNpc>();
                npc->id = def.id;
                npc->type = def.type;
                go->AddComponent<eng::BoxCollider2D>()->isTrigger = true;
                return go;
            });
        }
        DataManager::RegisterTemplate();
        SoundController::RegisterTemplate();
        GameplayScene::Register();
    }


    // Call after setting `levels` (and `beforeScene`).
    void Load() {
        DataManager* dm = DataManager::Instance();
        dm->levels = levels;
        if (beforeScene) beforeScene(*dm);
        eng::SceneManager::LoadNow(GameplayScene::NAME);
        // One frame lets the new scene settle; what it traced and logged is then dropped, so tests
        // count only what happens after Load.
        Frame();
        eng::Trace::ClearCaptured();
        eng::Log::ClearHistory();
    }

    void Frame(bool down = false) {
        // The input goes in before the engine steps, so this same frame sees the press or the
        // release.
        eng::Input::BeginFrame(down, {270, 480});
        eng::Engine::Frame(1.0 / 60, 1.0 / 60);
    }
    void Frames(int n, bool down = false) {
        for (int i = 0; i < n; ++i) Frame(down);
    }
    // Frames with a free screen until `done`, at most `max`; false if it never came.
    bool RunUntil(const std::function<bool()>& done, int max = 60 * 60) {
        // The condition is tested before each frame, so one that already holds costs no frame. The
        // default limit is 3600 frames, a minute of play.
        for (int i = 0; i < max; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // What the home screen's start button does.
    void StartRun() {
        Gc()->isPlaying = true;
        Gc()->OnStartGame();
    }

    static GameplayController* Gc() { return GameplayController::Instance(); }
    static PlayerController* Cat() { return Gc()->playerController; }
    static float Distance() { return Cat()->DistanceTraveled(); }
    static DataManager* Data() { return DataManager::Instance(); }

    // An SVG picture `w` x `h` world units (100 units to the world unit).
    std::shared_ptr<eng::Sprite> Picture(const std::string& name, float w, float h) {
        std::filesystem::path p = dir() / (name + ".svg");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Load reads it. A width of 4 units is written as 400.
        std::ofstream(p) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w * 100 << "\" height=\""
                         << h * 100 << "\"><rect width=\"10\" height=\"10\"/></svg>";
        return eng::Sprite::Load(p.string());
    }

    // Gives one entry per event, as JSON text: the number 50 reads "50", while a string keeps its
    // quotes. An event without the field gives an empty entry.
    static std::vector<std::string> Values(const std::string& ev, const std::string& field) {
        std::vector<std::string> r;
        for (auto& e : eng::Trace::Events(ev)) r.push_back(e.contains(field) ? e[field].dump() : "");
        return r;
    }
    static std::vector<int> SpawnedIds() {
        std::vector<int> r;
        // A destroyed object gives -1 instead of being dropped, so positions still match the
        // controller's list.
        for (auto& o : Gc()->objects) r.push_back(o.Get() ? o.Get()->id : -1);
        return r;
    }
};
