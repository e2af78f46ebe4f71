/*
 * Runs the engine core through boot, use and shutdown, and looks at what crosses from one run to
 * the next. DirtyRun changes settings, input, scenes and stores, then shuts down; the first test
 * boots again and expects defaults. The other two cover values set before a boot and questions
 * asked with no run open. The tests share one process, so they leave the engine shut down.
 */
#include <gtest/gtest.h>

#include "platform/core/app_pause.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/engine_context.h"
#include "platform/core/input.h"
#include "platform/core/prefs.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"

using namespace eng;

namespace {
struct Counter {
    int n = 0;
};
// The object is global but its value belongs to a run: DirtyRun sets n to 5, and after the next
// boot Get() gives a Counter with n at 0.
const EngineContext::Slot<Counter> counter;
int hookRuns = 0;
const EngineContext::ShutdownHook countShutdowns([] { ++hookRuns; });

// A run that leaves a mark on every kind of state the core keeps.
void DirtyRun() {
    Engine::Boot();
    counter.Get().n = 5;
    Time::SetTimeScale(0.5f);
    Engine::Frame(0.1, 0.1);
    Input::PressKey(Input::Key::Escape);
    Input::BeginFrame(true, {3, 4});
    Application::SetDataFolder("somewhere");
    Screen::SetSize(100, 200);
    AppPause::Hold(PauseCause::Player, true);
    Prefs::SetString("k", "v");
    SceneManager::RegisterScene("S", [] {});
    SceneManager::LoadNow("S");
    Resources::RegisterTemplate("T", [](Transform*) { return nullptr; });
    Engine::Shutdown();
}

TEST(EngineContext, AShutdownLeavesNothingForTheNextBoot) {
    // hookRuns is a plain global that no shutdown resets, so the test compares a difference
    // instead of a total.
    int before = hookRuns;
    DirtyRun();
    EXPECT_FALSE(EngineContext::IsOpen());
    EXPECT_EQ(hookRuns, before + 1) << "the shutdown hooks ran once";
    Engine::Boot();
    EXPECT_EQ(counter.Get().n, 0);
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_EQ(Time::time(), 0);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_EQ(Input::FrameNumber(), 0u);
    EXPECT_EQ(Application::dataFolder(), ".");
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_FALSE(AppPause::paused());
    EXPECT_FALSE(Prefs::HasKey("k"));
    EXPECT_FALSE(SceneManager::HasScene("S"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "");
    EXPECT_EQ(Resources::FindTemplate("T"), nullptr);
    Engine::Shutdown();
}

// A window's size or a store set before the boot are what the run starts with.
TEST(EngineContext, SettingsMadeBeforeTheBootAreKept) {
    Screen::SetSize(300, 600);
    Prefs::SetString("k", "before");
    EXPECT_FALSE(Engine::Booted());
    Engine::Boot();
    EXPECT_TRUE(Engine::Booted());
    EXPECT_EQ(Screen::width(), 300);
    EXPECT_EQ(Prefs::GetString("k"), "before");
    Engine::Shutdown();
    EXPECT_FALSE(Engine::Booted());
    EXPECT_FALSE(EngineContext::IsOpen());
}

// Asking whether the engine runs, or for a system that may not exist, opens nothing.
TEST(EngineContext, QueriesWithoutARunOpenNothing) {
    // An assert, because the last check proves nothing if the context was open from the start.
    ASSERT_FALSE(EngineContext::IsOpen());
    EXPECT_FALSE(Engine::Booted());
    EXPECT_EQ(Engine::FindSystemOf<EngineSystem>(), nullptr);
    EXPECT_FALSE(EngineContext::IsOpen());
}
}  // namespace
