/*
 * Builds the game's scenes and on-demand templates to exercise their wiring checks, then breaks
 * engine rules one at a time to see that each stops the program with a useful message. The first
 * test walks one session from Loading to Gameplay, instantiates the templates under the UI and
 * loads the gallery scene; a missing reference shows up as an abort, not as a returned error. The
 * second runs a table of faults as death tests, matching standard error against the expression in
 * each row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "platform/backend/session.h"
#include "platform/core/behaviour.h"
#include "platform/core/device_clock.h"
#include "platform/core/engine.h"
#include "platform/core/engine_assert.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/memory_store.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include "platform/core/template.h"
#include "platform/core/transform.h"
#include "platform/core/wiring.h"
#include "platform/services/services.h"
#include "scenes/gallery_scene.h"
#include "scenes/game_setup.h"
#include "support/test_engine.h"
#include "ui/ui_controller.h"

using namespace eng;

namespace {
constexpr double DT = 1.0 / 60;

// Every scene and panel the game builds, built for real: each build checks its own wiring, and a
// field it left unset aborts this program in a dev or sanitized build.
TEST(WiringTest, EverySceneAndPanelTheGameBuildsIsWired) {
    Log::SetQuiet(true);
    Services::Reset();
    RunConfig cfg;
    cfg.headless = true;
    int64_t now = 0;
    DeviceClock::ParseLocal("2026-12-23T12:30:00", now);
    cfg.now = now;
    cfg.dataDir = ::testing::TempDir() + "tiptoe-wiring";
    Session session(cfg, GameSetup::Hooks(CommandLine{}), std::make_unique<MemoryStore>());
    std::string error;
    ASSERT_TRUE(session.Start(error)) << error;
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Loading");
    // 240 frames are 4 s, a limit that makes a load that never ends fail the check below instead
    // of hanging the test.
    for (int i = 0; i < 240 && SceneManager::ActiveSceneName() != "Gameplay"; ++i) session.Frame(DT, DT);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Gameplay");
    session.Frame(DT, DT);

    // The parts built on demand (list rows, collection cells and pages, course objects): one of each.
    auto* ui = Object::FindInScene<UIController>(true);
    ASSERT_TRUE(ui);
    int built = 0;
    for (const char* folder : {"UI", "Objects"})
        for (Template* t : Resources::LoadAllTemplates(folder)) {
            EXPECT_TRUE(t->Instantiate(ui->transform())) << t->name();
            ++built;
        }
    // Guards against folders that give no templates: the loop above would then pass without having
    // built anything.
    EXPECT_GT(built, 10);
    session.Frame(DT, DT);

    GalleryScene::Register();
    SceneManager::LoadNow("Gallery");
    session.Frame(DT, DT);
    session.Finish();
    Services::Reset();
}

// Something for the wiring checks to inspect: two single references and a list, left empty until a
// fault fills part of them.
class Holder : public Behaviour {
public:
    GameObject* first = nullptr;
    Transform* second = nullptr;
    std::vector<GameObject*> parts;
};

// Loads a scene from its teardown: the old scene's objects are still going when it is asked for.
class LoadsOnDestroy : public Behaviour {
public:
    void OnDestroy() override { SceneManager::LoadScene("B"); }
};

struct Fault {
    const char* what;
    std::function<void()> make;
    const char* says;  // a regular expression over standard error
};

class EngineAssertTest : public EngineTest {};

TEST_F(EngineAssertTest, EachBrokenInvariantStopsWithItsPlaceAndWhatBroke) {
#ifdef NDEBUG
    // Skipping returns from the test here; with asserts compiled out the faults would not stop the
    // program as the death checks demand.
    GTEST_SKIP() << "asserts are compiled out of this build";
#endif
    // This style runs the test binary again for each death check, so the child repeats the set-up,
    // and nothing a fault does reaches this process or the next row.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::vector<Fault> faults = {
        {"a field the build did not set",
         [] {
             // The parent is there for the message: it gives the path Canvas/Panel, followed by
             // second, the one field still null.
             auto* panel = GameObject::Create("Panel", GameObject::Create("Canvas")->transform());
             auto* h = panel->AddComponent<Holder>();
             h->first = panel;
             Wiring::Check(h, {ENG_WIRED(h, first), ENG_WIRED(h, second)});
         },
         "wiring_test.cpp:[0-9]+: assertion failed: Canvas/Panel second: not set by its build"},
        {"a list with a hole",
         [] {
             auto* go = GameObject::Create("Row");
             auto* h = go->AddComponent<Holder>();
             h->second = go->transform();
             // The list is not empty; its null second entry alone makes the check fail.
             h->parts = {go, nullptr};
             Wiring::Check(h, {ENG_WIRED(h, second), ENG_WIRED(h, parts)});
         },
         "Row parts: not set"},
        {"a negative time step", [] { Engine::Frame(-DT, DT); }, "engine.cpp:[0-9]+: .*a negative time step"},
        {"a second transform", [] { GameObject::Create("Twice")->AddComponent<Transform>(); },
         "a second transform on Twice"},
        {"a component on a destroyed object",
         [] {
             GameObject* go = GameObject::Create("Gone");
             // No frame runs after Destroy, and the message can still name the object, but adding
             // a component must already stop the program.
             Object::Destroy(go);
             go->AddComponent<Holder>();
         },
         "a component added to Gone after its destruction"},
        {"a child of a destroyed object",
         [] {
             GameObject* go = GameObject::Create("Gone");
             Object::Destroy(go);
             GameObject::Create("child", go->transform());
         },
         "an object made under Gone after its destruction"},
        {"a scene asked for from the old scene's teardown",
         [] {
             // Loading B tears down A, whose object then asks for B from its OnDestroy; that
             // request must stop the program.
             SceneManager::RegisterScene("A", [] { GameObject::Create("a")->AddComponent<LoadsOnDestroy>(); });
             SceneManager::RegisterScene("B", [] {});
             SceneManager::LoadNow("A");
             SceneManager::LoadNow("B");
         },
         "scene \"B\" asked for while \"A\" is torn down"},
        {"a construction ended twice", [] { Engine::EndConstruction(); },
         "EndConstruction without its BeginConstruction"},
    };
    for (const Fault& f : faults) EXPECT_DEATH(f.make(), f.says) << f.what;
}
}  // namespace
