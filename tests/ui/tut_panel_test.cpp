#include "gameplay/run_harness.h"

#include "gameplay/enermy.h"
#include "platform/anim/animation.h"
#include "platform/anim/animation_state.h"
#include "platform/anim/track_entry.h"
#include "platform/audio/audio_source.h"
#include "platform/render/skeleton_animation.h"
#include "platform/ui/skeleton_graphic.h"
#include "ui/panels/tut_panel.h"
#include "ui/ui_controller.h"

using namespace eng;

namespace {
class TutTest : public RunHarness {
protected:
    static TutPanel* Tut() { return UIController::Instance()->tutPanel; }
    static float CatScale() { return Cat()->anim->state()->timeScale; }
    static float DogScale() { return Gc()->enermy->anim->state()->timeScale; }
};

TEST_F(TutTest, FirstLevelHintFreezesEverythingUntilAPressWhichIsAlsoTheFirstHold) {
    levels = {MakeLevel(1, {"5_1", "12_2"}, 30)};
    Load();
    StartRun();
    ASSERT_TRUE(RunUntil([] { return Tut()->IsShowing(); }, 10 * 60));
    EXPECT_GE(Distance(), 6);
    EXPECT_EQ(CatScale(), 0);
    EXPECT_EQ(DogScale(), 0);
    EXPECT_FALSE(Cat()->audioSource->isPlaying());
    ASSERT_TRUE(Tut()->anim && Tut()->anim->valid());
    ASSERT_TRUE(Tut()->anim->state().GetCurrent(0));
    EXPECT_EQ(Tut()->anim->state().GetCurrent(0)->animation().name, TutPanel::HOLD);

    // A free screen does not move the frozen cat.
    float stopped = Distance();
    Trace::ClearCaptured();
    Frames(60);
    EXPECT_FLOAT_EQ(Distance(), stopped);
    EXPECT_TRUE(Tut()->IsShowing());
    EXPECT_TRUE(Trace::Events("music_resume").empty());

    // The press puts the hint away, wakes both and brings the music; the cat waits for the release.
    Frames(30, true);
    EXPECT_FALSE(Tut()->IsShowing());
    EXPECT_EQ(CatScale(), 1);
    EXPECT_EQ(DogScale(), 1);
    EXPECT_EQ(Trace::Events("music_resume").size(), 1u);
    EXPECT_FLOAT_EQ(Distance(), stopped);
    Frames(30);
    EXPECT_GT(Distance(), stopped + 0.5f);
}

TEST_F(TutTest, OtherLevelsShowNoHint) {
    levels = {MakeLevel(2, {"5_1"}, 30)};
    Load();
    StartRun();
    Frames(5 * 60);
    EXPECT_FALSE(Tut()->IsShowing());
    EXPECT_GT(Distance(), 6);
}
}  // namespace
