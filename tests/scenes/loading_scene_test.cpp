/*
 * Runs a headless session from its start through the Loading scene into Gameplay, checking the
 * progress bar, the music and the scheduled notifications on the way. The fixture gives each test
 * its own session over an in-memory store, with a fixed local time. Time moves only when a test
 * asks for frames of a sixtieth of a second, so frame counts stand for seconds. Much of the
 * outcome is read from the captured trace, which is switched on before the session starts so that
 * the earliest events are in it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/command_line.h"
#include "foundation/sound_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/backend/session.h"
#include "platform/core/device_clock.h"
#include "platform/core/log.h"
#include "platform/core/memory_store.h"
#include "platform/core/object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene_manager.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include "platform/services/notification_service.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"
#include "scenes/game_setup.h"
#include "ui/loading_scence_controller.h"

using namespace eng;

namespace {
constexpr double DT = 1.0 / 60;

class LoadingSceneTest : public ::testing::Test {
protected:
    std::unique_ptr<Session> session;

    void SetUp() override {
        Log::SetQuiet(true);
        Services::Reset();
        Trace::SetCapture(true);
        // Captured events outlive a test, so earlier ones are dropped before this session adds its
        // own; the exact counts below depend on that.
        Trace::ClearCaptured();
        RunConfig cfg;
        cfg.headless = true;
        int64_t now = 0;
        DeviceClock::ParseLocal("2026-12-23T12:30:00", now);
        cfg.now = now;
        cfg.dataDir = ::testing::TempDir() + "tiptoe-loading";
        session = std::make_unique<Session>(cfg, GameSetup::Hooks(CommandLine{}), std::make_unique<MemoryStore>());
        std::string error;
        ASSERT_TRUE(session->Start(error)) << error;
    }
    void TearDown() override {
        // The session ends and is destroyed while its services are still in place; they are reset
        // only after it is gone.
        session->Finish();
        session.reset();
        Services::Reset();
        Trace::SetCapture(false);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) session->Frame(DT, DT);
    }
};

TEST_F(LoadingSceneTest, BarFillsOverThreeSecondsWithTheMenuMusicThenTheHomeScreenTakesOver) {
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Loading");
    Frames(1);
    auto* ctrl = Object::FindInScene<LoadingScenceController>();
    ASSERT_TRUE(ctrl);
    float width = static_cast<RectTransform*>(ctrl->loadingScenceBar->transform())->size().x;
    EXPECT_FLOAT_EQ(ctrl->loadingScenceBar->fillAmount(), 0);
    EXPECT_FLOAT_EQ(ctrl->loadingIcon->anchoredPosition.x, 0);
    auto music = Trace::Events("music");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0]["clip"], SoundController::MENU);
    EXPECT_EQ(music[0]["loop"], true);

    Frames(119);  // two seconds in
    // 1 + 119 frames are 120 / 60 = 2 s of a 3 s fill, hence 2/3; the 0.02 margin allows about 3.6
    // frames of drift at 1/180 a frame.
    EXPECT_NEAR(ctrl->loadingScenceBar->fillAmount(), 2.f / 3, 0.02f);
    EXPECT_NEAR(ctrl->loadingIcon->anchoredPosition.x, ctrl->loadingScenceBar->fillAmount() * width, 0.01f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Loading");

    Frames(55);  // just before three seconds: still loading
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Loading");
    EXPECT_LT(ctrl->loadingScenceBar->fillAmount(), 1);
    // 175 frames so far are 2.92 s; these 15 make 190, or 3.17 s, so the change of scene must fall
    // between the two.
    Frames(15);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Gameplay");
    Frames(2);
    EXPECT_EQ(Trace::Events("scene").back()["name"], "Gameplay");
    EXPECT_NEAR(Trace::Events("scene").back()["t"].get<double>(), 3, 0.1);

    // The same music carries on into the home screen, never restarted or paused.
    EXPECT_EQ(Trace::Events("music").size(), 1u);
    EXPECT_TRUE(Trace::Events("music_pause").empty());
    AudioSource* bgm = SoundController::Instance()->GetSourceBgm();
    EXPECT_TRUE(bgm->isPlaying());
    ASSERT_TRUE(bgm->clip);
    EXPECT_EQ(bgm->clip->name(), SoundController::MENU);
    bool home = false;
    for (auto& e : Trace::Events("panel")) home = home || (e["name"] == "HomeScreenPanel" && e["shown"] == true);
    EXPECT_TRUE(home);
    EXPECT_TRUE(session->Click("HomeScreenPanel/startBtn"));
}

TEST_F(LoadingSceneTest, RemindersAreScheduledOnceAtStartAndTheSchedulerSurvivesTheLoad) {
    Frames(1);
    EXPECT_EQ(Services::Notifications().Pending().size(), 14u);
    Frames(200);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Gameplay");
    session->Pause(true);
    int scheduled = 0;
    for (auto& e : Trace::Events("notification")) scheduled += e["action"] == "schedule";
    // 14 from the start and 14 more for the pause make 28, yet 14 stay pending: the second round
    // replaces the first instead of adding to it.
    EXPECT_EQ(scheduled, 28);
    EXPECT_EQ(Services::Notifications().Pending().size(), 14u);
}
}  // namespace
