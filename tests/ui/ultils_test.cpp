/*
 * Checks the small interface helpers: two-digit numbers, shuffling, the store address and the
 * animations that show, hide and pulse a button. The first three are plain tests without the
 * fixture. The button tests load an empty scene and step frames of 1/60 s, reading the scale at
 * set moments to follow each animation.
 */
#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "ui/ultils.h"
#include "ui_test_fixture.h"

using namespace eng;

namespace {

TEST(UltilsFormatNum, PadsSingleDigitsOnly) {
    struct Case {
        int value;
        const char* text;
    };
    for (Case c : {Case{5, "05"}, Case{0, "00"}, Case{9, "09"}, Case{10, "10"}, Case{59, "59"}, Case{123, "123"}})
        EXPECT_EQ(Ultils::FormatNum(c.value), c.text) << c.value;
}

TEST(UltilsShuffle, KeepsTheElementsAndReachesEveryOrder) {
    // A fixed seed makes the 300 draws the same on every run. With 6 possible orders that is about
    // 50 draws for each, so a missing one points to the shuffle and not to chance.
    Random::InitState(11);
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 300; ++i) {
        std::vector<int> v{1, 2, 3};
        Ultils::Shuffle(v);
        std::vector<int> sorted = v;
        std::sort(sorted.begin(), sorted.end());
        // Sorting a copy shows that no element was lost or doubled, whatever the order.
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
        seen.insert(v);
    }
    // Drawing k from 0..n-2 instead of 0..n-1 would never leave the last element in place.
    EXPECT_EQ(seen.size(), 6u);

    std::array<std::string, 2> titles{"a", "b"};
    Ultils::Shuffle(titles);
    EXPECT_TRUE((titles == std::array<std::string, 2>{"a", "b"}) || (titles == std::array<std::string, 2>{"b", "a"}));
    // With no elements the call only has to return.
    std::vector<int> empty;
    Ultils::Shuffle(empty);
    std::vector<int> one{4};
    Ultils::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{4});
}

TEST(UltilsStore, AddressIsTheStorePageOfThisGame) {
    // rfind with position 0 can match only at the start, so this is a test for the prefix.
    EXPECT_EQ(Ultils::GetUrlGameOnStore().rfind("market://details?id=", 0), 0u);
    EXPECT_GT(Ultils::GetUrlGameOnStore().size(), std::string("market://details?id=").size());
}

class UltilsButtons : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SceneManager::RegisterScene("Empty", [] {});
        SceneManager::LoadNow("Empty");
        Frame();
    }
    static Button* MakeButton() {
        Engine::BeginConstruction();
        auto* go = GameObject::Create("btn", nullptr, true);
        auto* b = go->AddComponent<Button>();
        Engine::EndConstruction();
        return b;
    }
    static float ScaleOf(Transform* t) { return t->localScale.x; }
};

TEST_F(UltilsButtons, ShowBtnPopsAnInactiveObjectInFromNothing) {
    Transform* t = MakeButton()->transform();
    t->gameObject()->SetActive(false);
    Ultils::ShowBtn(t);
    EXPECT_TRUE(t->gameObject()->activeSelf());
    // Zero before the first frame, so the button does not flash at full size.
    EXPECT_EQ(ScaleOf(t), 0);
    float peak = 0;
    // The scale swells to about 1.2 and settles at 1 within these 24 frames, which is why the peak
    // is recorded along the way.
    for (int i = 0; i < 24; ++i) {  // 0.4 s
        Frame();
        peak = std::max(peak, ScaleOf(t));
        EXPECT_EQ(t->localScale.x, t->localScale.z);
    }
    EXPECT_NEAR(peak, 1.2f, 0.02f);
    EXPECT_FLOAT_EQ(ScaleOf(t), 1);
}

TEST_F(UltilsButtons, HideBtnCallsBackWhileStillActiveThenLeavesItOffAtZero) {
    Transform* t = MakeButton()->transform();
    bool activeInCallback = false;
    int calls = 0;
    Ultils::HideBtn(t, [&] {
        ++calls;
        activeInCallback = t->gameObject()->activeSelf();
    });
    EXPECT_FLOAT_EQ(ScaleOf(t), 1);
    // Together with the next 12 frames this makes 0.4 s, the time by which the object must be off.
    Frames(12);  // 0.2 s: still swelling or just done
    EXPECT_EQ(calls, 0);
    Frames(12);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(activeInCallback);
    EXPECT_FALSE(t->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(ScaleOf(t), 0);

    // No callback is fine too.
    Transform* other = MakeButton()->transform();
    Ultils::HideBtn(other, nullptr);
    Frames(24);
    EXPECT_FALSE(other->gameObject()->activeSelf());
}

TEST_F(UltilsButtons, ReadyBtnPulsesWhileInteractableAndStopsAtFullSizeOtherwise) {
    Button* b = MakeButton();
    Transform* t = b->transform();
    // Taken before the pulse starts, so the last check can tell that its tween has ended and not
    // merely stopped moving the button.
    int before = Tweens::RunningCount();
    Ultils::ReadyBtn(b);
    Frames(60);  // one pass to 0.9
    EXPECT_NEAR(ScaleOf(t), 0.9f, 0.01f);
    Frames(60);  // and back
    EXPECT_NEAR(ScaleOf(t), 1.0f, 0.01f);
    // Half a pass into the second round, to show that the pulse repeats.
    Frames(30);
    EXPECT_LT(ScaleOf(t), 0.99f);

    b->SetInteractable(false);
    // For a disabled button the call itself must restore full size, before any frame runs.
    Ultils::ReadyBtn(b);
    EXPECT_FLOAT_EQ(ScaleOf(t), 1);
    Frames(30);
    EXPECT_FLOAT_EQ(ScaleOf(t), 1);
    EXPECT_EQ(Tweens::RunningCount(), before);
}

}  // namespace
