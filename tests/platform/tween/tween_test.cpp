/*
 * Runs tweens through the engine's frame loop and checks the values they write, their completion
 * callbacks and how many are still running. A test creates tweens, sets their options by chaining
 * calls, steps frames of 1/60 s (30 frames are half a second) and then reads the target. Where a
 * tween has to be stopped later by itself, the test keeps its id and not the pointer.
 */
#include "support/test_engine.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/tween/tweens.h"
#include <gtest/gtest.h>

using namespace eng;

namespace {
void Frame() { Engine::Frame(1.0 / 60, 1.0 / 60); }
void Frames(int n) { for (int i = 0; i < n; ++i) Frame(); }

struct Tweening : EngineTest {
    GameObject* obj = nullptr;
    Transform* tr = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        obj = GameObject::Create("target");
        tr = obj->transform();
    }
};
}  // namespace

TEST_F(Tweening, EveryKindLandsExactlyOnItsEndValueAndCompletesOnce) {
    auto* canvas = GameObject::Create("canvas", nullptr, true);
    auto* rt = static_cast<RectTransform*>(GameObject::Create("ui", canvas->transform(), true)->transform());
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    // Values such as 0.1 and 0.3 have no exact float form, so start + (end - start) can miss the
    // end by a rounding step. The exact comparisons below hold only if the last step writes the
    // end value itself.
    tr->localPosition = {0.1f, 0.7f, 0.3f};
    tr->localScale = {0.3f, 0.3f, 0.3f};
    rt->anchoredPosition = {-291, 500};
    cam->orthographicSize = 5;
    float generic = 0.2f;

    int completions = 0;
    auto done = [&] { ++completions; };
    Tweens::Move(tr, {1.3f, -2.7f, 0.9f}, 0.5f)->OnComplete(done);
    Tweens::Scale(tr, 1.2f, 0.2f)->SetEase(Ease::OutBack)->OnComplete(done);
    Tweens::AnchorPosX(rt, 780, 2)->SetEase(Ease::Linear)->OnComplete(done);
    Tweens::CameraMove(cam, {3.3f, 1.7f, -10}, 0.5f)->SetEase(Ease::InOutQuad)->OnComplete(done);
    Tweens::CameraOrthoSize(cam, 3.1f, 0.5f)->SetEase(Ease::InQuad)->OnComplete(done);
    // Works through a getter and a setter on a local captured by reference, so the local has to
    // outlive the tween.
    Tweens::To([&] { return generic; }, [&](float v) { generic = v; }, 0.9f, 0.7f, cam)->OnComplete(done);

    // One second: the longest of the five short tweens takes 0.7 s, or 42 frames.
    Frames(60);
    EXPECT_EQ(completions, 5);  // the 2 s one is still running
    EXPECT_EQ(tr->position(), (Vector3{1.3f, -2.7f, 0.9f}));
    EXPECT_EQ(tr->localScale, (Vector3{1.2f, 1.2f, 1.2f}));
    EXPECT_EQ(cam->transform()->position(), (Vector3{3.3f, 1.7f, -10}));
    EXPECT_EQ(cam->orthographicSize, 3.1f);
    EXPECT_EQ(generic, 0.9f);
    // The middle is -291 + 1071 / 2 = 244.5. A frame moves it by 1071 / 120, about 8.9, so a
    // tolerance of 1 would also catch a step too many or too few.
    EXPECT_NEAR(rt->anchoredPosition.x, -291 + (780 + 291) / 2.0f, 1);  // linear: halfway at 1 s
    // Brings the total to 121 frames, one more than the 120 that make 2 s, to allow for rounding.
    Frames(61);
    EXPECT_EQ(rt->anchoredPosition.x, 780);
    EXPECT_EQ(rt->anchoredPosition.y, 500);
    EXPECT_EQ(completions, 6);
    // Extra frames after the end show that no completion is reported twice.
    Frames(30);
    EXPECT_EQ(completions, 6);
    EXPECT_EQ(Tweens::RunningCount(), 0);
}

TEST_F(Tweening, MoveXAndMoveYTouchOnlyTheirAxisInWorldSpace) {
    auto* parent = GameObject::Create("parent");
    parent->transform()->localPosition = {10, 20, 0};
    tr->SetParent(parent->transform(), false);
    // With the parent at (10, 20, 0) the target starts at (11, 22, 3) in the world, so moving to
    // world x 15 means local x 5.
    tr->localPosition = {1, 2, 3};
    Tweens::MoveX(tr, 15, 0.25f);
    Frame();
    tr->localPosition.y = 5;  // someone else moves y meanwhile
    Frames(20);
    EXPECT_EQ(tr->position().x, 15);
    // The parent's 20 plus the local 5 set meanwhile: the x tween must not write back the y it
    // began with.
    EXPECT_EQ(tr->position().y, 25);
    Tweens::MoveY(tr, 0, 0.25f);
    Frames(20);
    EXPECT_EQ(tr->position(), (Vector3{15, 0, 3}));
}

TEST_F(Tweening, DefaultEaseIsOutQuadAndStartIsReadWhenItBegins) {
    tr->localPosition = {0, 0, 0};
    Tweens::MoveX(tr, 10, 1);
    tr->localPosition.x = 2;  // before its first step: counts as the start
    Frames(30);
    float p = 0.5f;
    // OutQuad at half time gives 0.5 * 1.5 = 0.75, hence 2 + 8 * 0.75 = 8. Had the start been read
    // at creation, the result would be 7.5, outside the tolerance.
    EXPECT_NEAR(tr->position().x, 2 + 8 * p * (2 - p), 0.05f);
}

TEST_F(Tweening, YoyoGoesBackAndForthAndFiniteLoopsEndWhereTheyShould) {
    struct Case { int loops; LoopType type; float end; };
    // Two Yoyo loops go to 0.9 and back to 1, and a third ends on 0.9 again. Restart runs each
    // loop forwards, so it ends on 0.9 whatever the count.
    const Case cases[] = {{2, LoopType::Yoyo, 1}, {3, LoopType::Yoyo, 0.9f}, {2, LoopType::Restart, 0.9f}};
    for (const Case& c : cases) {
        tr->localScale = Vector3::one();
        bool completed = false;
        Tweens::Scale(tr, 0.9f, 0.5f)->SetLoops(c.loops, c.type)->OnComplete([&] { completed = true; });
        // A loop of 0.5 s takes 30 frames; the extra one allows for rounding.
        Frames(30 * c.loops + 1);
        EXPECT_TRUE(completed) << c.loops;
        EXPECT_EQ(tr->localScale.x, c.end) << c.loops;
    }

    tr->localScale = Vector3::one();
    bool completed = false;
    // A loop count of -1 has no end, so the completion callback must stay silent.
    Tweens::Scale(tr, 0.9f, 1)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo)->OnComplete([&] { completed = true; });
    Frames(60);
    EXPECT_NEAR(tr->localScale.x, 0.9f, 1e-4);
    Frames(30);
    // After 90 frames it is halfway through the second loop, between 0.9 and 1.
    EXPECT_NEAR(tr->localScale.x, 0.95f, 1e-3);  // on its way back
    Frames(30);
    EXPECT_NEAR(tr->localScale.x, 1, 1e-4);
    Frames(600);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens::RunningCount(), 1);
}

TEST_F(Tweening, KillStopsWithoutCompletingByTargetByObjectAndById) {
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    int completions = 0;
    auto done = [&] { ++completions; };
    Tweens::Scale(tr, 0.9f, 1)->SetLoops(-1, LoopType::Yoyo);
    Tweens::Move(tr, {5, 5, 0}, 1)->OnComplete(done);
    Tweens::CameraOrthoSize(cam, 1, 1)->OnComplete(done);
    uint64_t call = Tweens::DelayedCall(0.5f, done)->id();
    Frames(10);
    // Taken after ten frames, while the scale is under way, so that both a jump to an end value
    // and further movement would show.
    Vector3 scale = tr->localScale;
    // Both the endless scale and the move have tr as their target, hence two.
    EXPECT_EQ(Tweens::Kill(tr), 2);
    EXPECT_EQ(Tweens::Kill(cam->handle()), 1);
    EXPECT_TRUE(Tweens::KillTween(call));
    EXPECT_FALSE(Tweens::IsRunning(call));
    // Two seconds, well past the time at which each killed callback would have run.
    Frames(120);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tr->localScale, scale);  // left where it was
    EXPECT_EQ(Tweens::Kill(tr), 0);
}

TEST_F(Tweening, CompletionCanChainAndKillFromInside) {
    // The pop-in of a button: 0 -> 1.2 in 0.2 s, then -> 1 in 0.1 s.
    tr->localScale = Vector3::zero();
    bool second = false;
    // The callback runs after the end value has been written, and it starts another tween while
    // the tweens are being updated.
    Tweens::Scale(tr, 1.2f, 0.2f)->OnComplete([&] {
        EXPECT_EQ(tr->localScale.x, 1.2f);
        Tweens::Scale(tr, 1, 0.1f)->OnComplete([&] { second = true; });
    });
    uint64_t other = Tweens::DelayedCall(5, [] { FAIL() << "killed call ran"; })->id();
    Tweens::DelayedCall(0.1f, [&] { Tweens::KillTween(other); });
    // The two steps take 0.3 s, or 18 frames; 25 leave room for the second to begin a frame late.
    Frames(25);
    EXPECT_TRUE(second);
    EXPECT_EQ(tr->localScale, Vector3::one());
    // The total of 425 frames is about 7 s, past the 5 s at which the killed call would have
    // failed the test.
    Frames(400);
}

TEST_F(Tweening, KeepsRunningWhileInactiveAndIsDroppedOnceDestroyed) {
    bool ran = false;
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    Tweens::MoveX(tr, 4, 0.5f);
    // The third argument chooses real time over game time, and the fourth ties the call to an
    // object.
    Tweens::DelayedCall(0.5f, [&] { ran = true; }, false, tr);
    obj->SetActive(false);
    Frames(31);
    EXPECT_TRUE(ran);
    EXPECT_EQ(tr->position().x, 4);

    bool late = false, lateMove = false;
    Tweens::DelayedCall(0.5f, [&] { late = true; }, true, cam);
    Tweens::CameraMove(cam, {9, 9, 0}, 0.5f)->OnComplete([&] { lateMove = true; });
    // Both are still running when the camera is destroyed: 5 of their 30 frames have passed.
    Frames(5);
    Object::Destroy(cam->gameObject());
    Frames(60);  // the camera's memory is gone: a step on it would be caught by the sanitizer
    EXPECT_FALSE(late);
    EXPECT_FALSE(lateMove);
    // Tweens of a destroyed target are removed, not just left standing.
    EXPECT_EQ(Tweens::RunningCount(), 0);
}

TEST_F(Tweening, RealTimeIgnoresTimeScaleGameTimeFollowsIt) {
    bool real = false, game = false, delayedStarted = false;
    Tweens::DelayedCall(1, [&] { real = true; }, true);
    Tweens::DelayedCall(1, [&] { game = true; });
    // The delay and the move add up to 1 s of real time, the same as the first call.
    Tweens::MoveX(tr, 1, 0.5f)->SetDelay(0.5f)->SetUpdate(true)->OnComplete([&] { delayedStarted = true; });
    Time::SetTimeScale(0);
    // One frame short of the 30 that make up the delay.
    Frames(29);
    EXPECT_EQ(tr->position().x, 0);  // still in its delay
    Frames(32);
    EXPECT_TRUE(real);
    EXPECT_TRUE(delayedStarted);
    EXPECT_FALSE(game);
    Time::SetTimeScale(1);
    // The game-time call starts counting only now, since the 61 frames at scale 0 added nothing to
    // it.
    Frames(61);
    EXPECT_TRUE(game);
}

TEST_F(Tweening, DelayedCallRunsOnTheFrameItsTimeIsReached) {
    int frame = -1;
    Tweens::DelayedCall(0.02f, [&] { frame = static_cast<int>(Time::frameCount()); });
    Frame();
    EXPECT_EQ(frame, -1);
    // One frame is 0.0167 s, short of 0.02; two are 0.0333 s, so the call runs on the second.
    Frame();
    EXPECT_EQ(frame, 2);

    frame = -1;
    Tweens::DelayedCall(0.5f, [&] { frame = static_cast<int>(Time::frameCount()); });
    Frames(30);
    // Created after frame 2, so it is due on frame 32. Adding up sixtieths can fall just short of
    // 0.5, and a strict comparison would then run the call on frame 33.
    EXPECT_EQ(frame, 32);  // 30 frames of 1/60 s make 0.5 s, despite rounding
}
