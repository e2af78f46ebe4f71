#include "gameplay/gameplay_controller.h"
#include "gameplay/player_controller.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "ui/panels/pause_panel.h"
#include "ui/ui_controller.h"
#include "window_fixture.h"

using namespace eng;

namespace {
// Handed to the loop as SDL delivers it. The display's own focus events are switched off, so
// only these reach the game.
void SendWindowEvent(WindowLoop& loop, const RenderContext& ctx, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(ctx.window());
    e.window.event = what;
    loop.Handle(e);
}

float Distance() { return GameplayController::Instance()->playerController->DistanceTraveled(); }

// A window that loses the player (focus gone, minimised) stands still as a phone's game does in
// the background; back, the run waits under the pause panel and goes on where it was on RESUME.
TEST_F(WindowTest, FocusLossAndMinimisingFreezeTheRunUntilThePlayerIsBack) {
    REQUIRE_DISPLAY(display);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_EventState(SDL_WINDOWEVENT, SDL_IGNORE);
    struct Case {
        const char* what;
        Uint8 away, back;
    };
    for (Case c : {Case{"focus", SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                   Case{"minimised", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir / "data");
        std::string script = Script("{\"at\":1,\"do\":\"click\",\"target\":\"HomeScreenPanel/startBtn\"}\n");
        CommandLine cmd = Options({"--script", script});
        auto ctx = RenderContext::CreateWindow();
        ASSERT_TRUE(ctx);
        Trace::SetCapture(true);
        Session s(cmd.run, GameSetup::Hooks(cmd), std::make_unique<MemoryStore>());
        std::string error;
        ASSERT_TRUE(s.Start(error)) << error;
        WindowLoop loop(s, *ctx);
        // Running since the home screen came up after the loading bar (about 3.05 s), and still
        // short of the first level's hold hint.
        while (Time::time() < 4.0) loop.Step(1.0 / 60);
        ASSERT_TRUE(GameplayController::Instance()->isPlaying);
        Trace::ClearCaptured();

        SendWindowEvent(loop, *ctx, c.away);
        loop.Step(1.0 / 60);
        double t = Time::time();
        float d = Distance();
        auto* audio = Engine::FindSystemOf<AudioSystem>();
        ASSERT_NE(audio, nullptr);
        EXPECT_TRUE(audio->frozen()) << "sounds are held";
        EXPECT_FALSE(Trace::Events("save").empty()) << "the record is saved on the pause";
        for (int i = 0; i < 5 * 60; ++i) loop.Step(1.0 / 60);
        EXPECT_EQ(Time::time(), t) << "no frames of game time";
        EXPECT_EQ(Distance(), d);
        EXPECT_FALSE(GameplayController::Instance()->hasDetected) << "the dog cannot catch an unseen cat";

        SendWindowEvent(loop, *ctx, c.back);
        for (int i = 0; i < 60; ++i) loop.Step(1.0 / 60);
        // Back to a run that waits under the pause panel, not one already going on.
        PausePanel* pause = UIController::Instance()->pausePanel;
        EXPECT_TRUE(pause->paused());
        EXPECT_TRUE(pause->panel->activeInHierarchy());
        EXPECT_EQ(Time::time(), t);
        EXPECT_EQ(Distance(), d);
        ASSERT_TRUE(s.Click("PausePanel//resumeBtn"));
        for (int i = 0; i < 61; ++i) loop.Step(1.0 / 60);
        EXPECT_FALSE(pause->paused());
        EXPECT_FALSE(audio->frozen());
        EXPECT_NEAR(Time::time(), t + 1, 0.05) << "on from where it stood";
        EXPECT_GT(Distance(), d + 1);
        s.Finish();
        Trace::SetCapture(false);
    }
    SDL_EventState(SDL_WINDOWEVENT, SDL_ENABLE);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
}  // namespace
