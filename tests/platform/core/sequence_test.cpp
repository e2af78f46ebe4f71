/*
 * Drives coroutines hosted by behaviours and checks when they resume and what ends them. The tests
 * start a sequence, step whole frames and read a counter, flag or list that the coroutine writes
 * through a pointer or reference, so those variables must outlive the sequence. Starting one runs
 * it at once up to its first wait, and counts begin from that point.
 */
#include "support/test_engine.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/sequence.h"
#include "platform/core/time.h"
#include <gtest/gtest.h>
#include <vector>

using namespace eng;

namespace {
struct Host : Behaviour {};

void Frame() { Engine::Frame(1.0 / 60, 1.0 / 60); }
void Frames(int n) { for (int i = 0; i < n; ++i) Frame(); }

struct Sequences : EngineTest {
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
};

// Adds one before each wait, so n is 1 after the start and 1 + k after k more frames. It has no
// end of its own: n stops growing when something stops the sequence.
Sequence Count(int* n) {
    for (;;) {
        ++*n;
        co_await NextFrame();
    }
}
}  // namespace

TEST_F(Sequences, StopsOnDeactivationAndDoesNotResumeOnReactivation) {
    int n = 0;
    host->StartSequence(Count(&n));
    EXPECT_EQ(n, 1);  // runs at once up to its first wait
    Frames(3);
    EXPECT_EQ(n, 4);
    // No frame runs between the two calls, so it is the deactivation itself that ends the
    // sequence, not a later frame finding the object inactive.
    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);
    Frames(3);
    EXPECT_EQ(n, 4);
}

TEST_F(Sequences, StopsWhenAnAncestorIsDeactivated) {
    int n = 0;
    auto* child = GameObject::Create("child", host->transform())->AddComponent<Host>();
    child->StartSequence(Count(&n));
    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(n, 1);
}

// Hosted by one behaviour, bound to another: every way the other's sequences end ends it too,
// and the host's own ends still apply.
TEST_F(Sequences, ABoundSequenceEndsWithTheBehaviourItIsBoundTo) {
    struct Case {
        const char* name;
        void (*end)(Host* host, Host* bound);
    };
    const Case cases[] = {
        {"bound stops its sequences", [](Host*, Host* b) { b->StopAllSequences(); }},
        {"bound deactivated", [](Host*, Host* b) { b->gameObject()->SetActive(false); }},
        {"bound disabled", [](Host*, Host* b) { b->SetEnabled(false); }},
        {"bound destroyed", [](Host*, Host* b) { Object::Destroy(b->gameObject()); }},
        {"host deactivated", [](Host* h, Host*) { h->gameObject()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* h = GameObject::Create("h")->AddComponent<Host>();
        auto* b = GameObject::Create("b")->AddComponent<Host>();
        int n = 0;
        EXPECT_TRUE(h->StartSequence(Count(&n), b));
        Frame();
        c.end(h, b);
        Frames(3);
        // One from the start and one from the frame before the end; the three later frames add
        // nothing.
        EXPECT_EQ(n, 2);
    }
    // Bound to a behaviour that is not running, it does not start.
    auto* off = GameObject::Create("off")->AddComponent<Host>();
    off->gameObject()->SetActive(false);
    int n = 0;
    EXPECT_FALSE(host->StartSequence(Count(&n), off));
    EXPECT_EQ(n, 0);
    // Ending the bound behaviour's sequences leaves the host's other sequences running.
    auto* other = GameObject::Create("other")->AddComponent<Host>();
    // Both sequences add to the same n: two starts make 2, and after the bound one stops, the
    // frame adds 1 for the other, giving 3.
    host->StartSequence(Count(&n), other);
    host->StartSequence(Count(&n));
    other->StopAllSequences();
    Frame();
    EXPECT_EQ(n, 3);
}

TEST_F(Sequences, GameTimeWaitsFollowTimeScaleRealtimeDoesNot) {
    bool game = false, real = false;
    auto wait = [](bool* flag, bool realtime) -> Sequence {
        if (realtime) co_await WaitRealtime(0.5);
        else co_await WaitSeconds(0.5);
        *flag = true;
    };
    Time::SetTimeScale(0.5f);
    host->StartSequence(wait(&game, false));
    host->StartSequence(wait(&real, true));
    // 31 frames are about 0.517 s of real time but 0.258 s of game time at half scale; after 62
    // the game clock reaches 0.517 too. The extra frame past 30 leaves room for rounding.
    Frames(31);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
    Frames(31);
    EXPECT_TRUE(game);
}

TEST_F(Sequences, NestedSequenceRunsInsideItsParent) {
    std::vector<int> order;
    // Captures live in the lambda object, not in the coroutine, so inner and outer are named
    // locals that last until the test ends.
    auto inner = [&]() -> Sequence {
        order.push_back(2);
        co_await NextFrame();
        order.push_back(3);
    };
    auto outer = [&]() -> Sequence {
        order.push_back(1);
        co_await inner();
        order.push_back(4);
        co_await WaitSeconds(0.1);
        order.push_back(5);
    };
    host->StartSequence(outer());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    Frame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    // Six frames make 0.1 s; the seventh leaves room for rounding.
    Frames(7);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(Sequences, SequenceThatDestroysItsHostEndsCleanly) {
    int after = 0;
    auto selfDestroy = [&]() -> Sequence {
        co_await NextFrame();
        Object::Destroy(host->gameObject());
        co_await NextFrame();
        ++after;  // never reached: the host went
    };
    host->StartSequence(selfDestroy());
    Frames(4);
    EXPECT_EQ(after, 0);
}

TEST_F(Sequences, FixedStepAndEndOfFrameWaits) {
    int fixed = 0, ends = 0;
    // Counts after the wait, so the start itself adds nothing and the totals are completed waits.
    auto f = [&]() -> Sequence { for (;;) { co_await WaitFixedStep(); ++fixed; } };
    auto e = [&]() -> Sequence { for (;;) { co_await WaitEndOfFrame(); ++ends; } };
    host->StartSequence(f());
    host->StartSequence(e());
    Frames(60);  // one second: 50 fixed steps of 0.02 s
    EXPECT_EQ(fixed, 50);
    EXPECT_EQ(ends, 60);
}

TEST_F(Sequences, WaitUntilAndStopSequence) {
    bool go = false, done = false;
    auto s = [&]() -> Sequence { co_await WaitUntil([&] { return go; }); done = true; };
    Frames(3);
    SequenceHandle c = host->StartSequence(s());
    Frames(3);
    EXPECT_FALSE(done);
    go = true;
    Frame();
    EXPECT_TRUE(done);
    int n = 0;
    SequenceHandle k = host->StartSequence(Count(&n));
    // Stopped before a frame passes, so n keeps the 1 from the start.
    host->StopSequence(k);
    Frames(2);
    EXPECT_EQ(n, 1);
    (void)c;
}
