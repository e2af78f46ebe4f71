#include "gameplay/run_harness.h"

#include "gameplay/enermy.h"
#include "gameplay/hidden_cue.h"
#include "platform/core/camera.h"
#include "platform/core/rect_transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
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

// Boxes on the rays' layer along the course, from `from` to `to` (course distances).
void PutCover(float from, float to) {
    GameplayController* gc = GameplayController::Instance();
    PlayerController* cat = gc->playerController;
    GameObject* box = GameObject::Create("Cover", gc->obstacleTrf);
    box->layer = Layers::OBSTACLE;
    auto* npc = box->AddComponent<CountingNpc>();
    npc->type = NpcType::obstacle;
    float ground = cat->transform()->position().y;
    box->transform()->localPosition = {(from + to) * 0.5f, ground + 0.6f, 0};
    box->AddComponent<BoxCollider2D>()->size = {to - from, 1.2f};
    gc->objects.emplace_back(npc);
}

TEST_F(TutTest, FirstLevelHintFreezesEverythingUntilAPressWhichIsAlsoTheFirstHold) {
    Level l = MakeLevel(1, {"5_1", "12_2"}, 40);
    l.enermyDataString = {"8_3_2"};
    levels = {l};
    Load();
    PutCover(12, 16);
    StartRun();
    ASSERT_TRUE(RunUntil([] { return Tut()->IsShowing(); }, 10 * 60));
    // Not at the warning in the open, but once the cat is behind the boxes.
    EXPECT_GT(Distance(), 11);
    EXPECT_LT(Distance(), 16);
    EXPECT_TRUE(Gc()->enermy->Watching());
    EXPECT_FALSE(Gc()->enermy->CouldSee(*Cat()->coll));
    // The arrow stands over the boxes.
    ASSERT_TRUE(Tut()->pointer && Tut()->pointer->gameObject()->activeSelf());
    Vector2 boxOnScreen = Camera::main()->WorldToScreenPoint({14 - Distance(), 0, 0});
    EXPECT_NEAR(Tut()->pointer->anchoredPosition.x, Canvas::ScreenToCanvas(boxOnScreen).x, 1.0f);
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

    // Held there, the scan passes over and the hidden mark says so.
    ASSERT_TRUE(RunUntil([] { return Gc()->CheckEnermyScan(); }, 5 * 60) || Gc()->CheckEnermyScan());
    for (int i = 0; i < 60 && Gc()->CheckEnermyScan(); ++i) Frame(true);
    EXPECT_TRUE(Cat()->GetComponentInChildren<HiddenCue>()->mark->enabled());
    while (Gc()->enermy->Watching()) Frame(true);
    EXPECT_FALSE(Gc()->hasDetected);
    Frames(30);
    EXPECT_GT(Distance(), stopped + 0.5f);
}

TEST_F(TutTest, NoHintWhileTheCatIsInTheOpen) {
    Level l = MakeLevel(1, {"5_1"}, 40);
    l.enermyDataString = {"5_2_2"};
    levels = {l};
    Load();
    StartRun();
    // No cover at all: the scan catches the running cat and nothing froze it out in the open.
    ASSERT_TRUE(RunUntil([] { return Gc()->hasDetected; }, 10 * 60));
    EXPECT_FALSE(Tut()->IsShowing());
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
