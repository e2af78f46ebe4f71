#include "platform/ui/ui_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "ui_fixture.h"

using namespace eng;

namespace {
// A 500-wide view at x 100..600 over content 1500 wide, starting at the view's left edge, with
// a button on the content and a linked scrollbar.
struct ScrollView : UiFixture {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Scrollbar* bar = nullptr;
    int clicks = 0;

    void SetUp() override {
        UiFixture::SetUp();
        Canvas* canvas = MakeCanvas();
        Engine::BeginConstruction();
        RectTransform* view = MakeRect("Scroll View", canvas->transform(), {350, 1000}, {500, 400});
        view->gameObject()->AddComponent<Image>();
        view->gameObject()->AddComponent<UIMask>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = MakeRect("Content", view, {0, 0}, {1500, 400});
        content->SetAnchors({0, 0}, {0, 1});
        content->pivot = {0, 0.5f};
        content->sizeDelta = {1500, 0};
        content->anchoredPosition = {0, 0};
        scroll->content = content;
        RectTransform* barRt = MakeRect("Scrollbar", canvas->transform(), {350, 750}, {500, 20});
        barRt->gameObject()->AddComponent<Image>();
        bar = barRt->gameObject()->AddComponent<Scrollbar>();
        RectTransform* handle = MakeRect("Handle", barRt, {0, 0}, {0, 0});
        handle->Stretch();
        bar->handleRect = handle;
        scroll->horizontalScrollbar = bar;
        Engine::EndConstruction();
        MakeButton("cellBtn", content, {200, 200}, {200, 200}, &clicks);
        scroll->inertia = false;
        Frame();
    }
    // Press at `from`, move in `steps` frames to `to`, release there.
    void Drag(Vector2 from, Vector2 to, int steps = 5) {
        Pointer(true, from);
        for (int i = 1; i <= steps; ++i) Pointer(true, Vector2::Lerp(from, to, float(i) / steps));
        Pointer(false, to);
    }
};

TEST_F(ScrollView, ContentFollowsTheDragWithinBounds) {
    Drag({500, 1000}, {200, 1000});
    EXPECT_NEAR(content->anchoredPosition.x, -300, 0.01f);
    EXPECT_NEAR(bar->value(), 300.f / 1000, 1e-4f);
    EXPECT_NEAR(bar->size(), 500.f / 1500, 1e-4f);
    EXPECT_NEAR(bar->handleRect->anchorMin.x, 0.2f, 1e-4f);  // 0.3 of the free 2/3

    // Vertical movement is ignored by a horizontal view; the far ends stop it.
    Drag({200, 1000}, {580, 900});
    EXPECT_NEAR(content->anchoredPosition.x, 0, 0.01f);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.01f);
    for (int i = 0; i < 4; ++i) Drag({580, 1000}, {110, 1000});
    EXPECT_NEAR(content->anchoredPosition.x, -1000, 0.01f);
    EXPECT_NEAR(bar->value(), 1, 1e-4f);
}

TEST_F(ScrollView, DragOverAButtonCancelsItsClickButATapClicks) {
    Drag({300, 1000}, {150, 1000});
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->anchoredPosition.x, -150, 0.01f);
    // A small wobble under the drag threshold is still a tap.
    Pointer(true, {200, 1000});
    Pointer(true, {205, 1003});
    Pointer(false, {205, 1003});
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(content->anchoredPosition.x, -150, 0.01f);
}

TEST_F(ScrollView, ScrollbarValueMovesTheContent) {
    bar->SetValue(0.5f);
    EXPECT_NEAR(content->anchoredPosition.x, -500, 0.01f);
    bar->SetValue(2);
    EXPECT_EQ(bar->value(), 1);
    EXPECT_NEAR(content->anchoredPosition.x, -1000, 0.01f);
    Frame();
    EXPECT_EQ(bar->value(), 1);  // the view reports back the same place
}

TEST_F(ScrollView, ContentOutsideTheViewIsNotHit) {
    // The button lies at content x 100..300; scrolled left by 300 it sits outside the mask.
    bar->SetValue(0.3f);
    Tap({50, 1000}, {50, 1000});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollView, ReleasedWithSpeedItGlidesAndStops) {
    scroll->inertia = true;
    Pointer(true, {550, 1000});
    for (int i = 1; i <= 12; ++i) Pointer(true, {550 - 10.f * i, 1000});
    Pointer(false, {430, 1000});
    float atRelease = content->anchoredPosition.x;
    EXPECT_LE(atRelease, -120);
    for (int i = 0; i < 240; ++i) Frame();
    float rest = content->anchoredPosition.x;
    EXPECT_LT(rest, atRelease - 20);  // it moved on in the drag's direction
    EXPECT_GT(rest, -1000);
    // A fast fling stops at the far end.
    Pointer(true, {550, 1000});
    for (int i = 1; i <= 6; ++i) Pointer(true, {550 - 60.f * i, 1000});
    Pointer(false, {190, 1000});
    for (int i = 0; i < 240; ++i) Frame();
    EXPECT_NEAR(content->anchoredPosition.x, -1000, 0.01f);
    rest = content->anchoredPosition.x;
    EXPECT_EQ(scroll->velocity().x, 0);
    Frame();
    EXPECT_EQ(content->anchoredPosition.x, rest);
}
}  // namespace
