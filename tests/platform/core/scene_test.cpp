/*
 * Checks when a scene change takes effect and which objects outlive it. The two registered scenes
 * each build one object named after the scene, so a path lookup or the active scene name shows
 * which was loaded. Apart from LoadNow, the load calls only make a request, and Frame carries it
 * out.
 */
#include "support/test_engine.h"
#include "platform/core/async_operation.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/scene_manager.h"
#include <gtest/gtest.h>

using namespace eng;

namespace {
void Frame() { Engine::Frame(1.0 / 60, 1.0 / 60); }

struct Scenes : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::RegisterScene("A", [] { GameObject::Create("fromA"); });
        SceneManager::RegisterScene("B", [] { GameObject::Create("fromB"); });
    }
};
}  // namespace

TEST_F(Scenes, LoadDestroysAllButSurvivorsAtEndOfFrame) {
    SceneManager::LoadNow("A");
    GameObject* keep = GameObject::Create("keeper");
    GameObject::Create("child", keep->transform());
    // Marks the parent alone; the child stays because it hangs below it.
    Object::KeepAcrossScenes(keep);
    // A handle can still be asked about the object after it is destroyed, which a raw pointer
    // could not.
    ObjectHandle a = Object::FindByPath("fromA")->handle();
    SceneManager::LoadScene("B");
    EXPECT_TRUE(a.Alive());  // not before the end of the frame
    Frame();
    EXPECT_FALSE(a.Alive());
    EXPECT_NE(Object::FindByPath("fromB"), nullptr);
    EXPECT_NE(Object::FindByPath("keeper/child"), nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
}

TEST_F(Scenes, BackgroundLoadHoldsActivationUntilAllowed) {
    SceneManager::LoadNow("A");
    auto op = SceneManager::LoadSceneAsync("B");
    op->allowSceneActivation = false;
    float last = -1;
    for (int i = 0; i < 60; ++i) {
        Frame();
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    // Progress stops at 0.9 while activation is held back; the rest comes with the switch itself.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
    op->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
}

TEST_F(Scenes, UnknownSceneIsAnErrorNotACrash) {
    SceneManager::LoadNow("A");
    SceneManager::LoadScene("Nowhere");
    Frame();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
}
