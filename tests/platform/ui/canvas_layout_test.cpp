#include "platform/core/object.h"
#include "ui_fixture.h"

using namespace eng;

namespace {
using CanvasLayout = UiFixture;

void ExpectRect(Rect r, Rect want) {
    EXPECT_NEAR(r.x, want.x, 0.01f);
    EXPECT_NEAR(r.y, want.y, 0.01f);
    EXPECT_NEAR(r.width, want.width, 0.01f);
    EXPECT_NEAR(r.height, want.height, 0.01f);
}

TEST_F(CanvasLayout, ScalesToTheScreenHeightOrOnATallPhoneItsWidthAndConvertsPoints) {
    struct Case { int w, h; float scale; Vector2 size; };
    for (Case c : {Case{540, 960, 0.5f, {1080, 1920}}, Case{1080, 1920, 1, {1080, 1920}},
                   Case{600, 960, 0.5f, {1200, 1920}}, Case{900, 1200, 0.625f, {1440, 1920}},
                   Case{720, 1600, 2.f / 3, {1080, 2400}}, Case{1080, 2400, 1, {1080, 2400}}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Screen::SetSize(c.w, c.h);
        Canvas* canvas = MakeCanvas();
        EXPECT_FLOAT_EQ(Canvas::ScaleFactor(), c.scale);
        ExpectRect(canvas->rectTransform()->WorldRect(), {0, 0, c.size.x, c.size.y});
        // The top-left pixel is the canvas's top-left corner; y flips.
        Vector2 tl = Canvas::ScreenToCanvas({0, 0});
        EXPECT_NEAR(tl.x, 0, 1e-3f);
        EXPECT_NEAR(tl.y, c.size.y, 1e-3f);
        Vector2 back = Canvas::CanvasToScreen(Canvas::ScreenToCanvas({123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-3f);
        EXPECT_NEAR(back.y, 456, 1e-3f);
        Rect px = Canvas::CanvasToScreen(Rect{100, 200, 300, 400});
        ExpectRect(px, {100 * c.scale, c.h - 600 * c.scale, 300 * c.scale, 400 * c.scale});
        ExpectRect(Canvas::ScreenToCanvas(px), {100, 200, 300, 400});
        Object::Destroy(canvas->gameObject());
        Frame();
    }
}

// A panel stretched over the safe area's band, with a button pinned to its top-right corner:
// both follow when the safe area and the screen change.
TEST_F(CanvasLayout, StretchedPanelFollowsSafeAreaAndScreen) {
    Canvas* canvas = MakeCanvas();
    Engine::BeginConstruction();
    auto* panel = static_cast<RectTransform*>(GameObject::Create("Panel", canvas->transform(), true)->transform());
    panel->Stretch();
    auto* corner = static_cast<RectTransform*>(GameObject::Create("closeBtn", panel, true)->transform());
    corner->SetAnchors({1, 1}, {1, 1});
    corner->pivot = {1, 1};
    corner->sizeDelta = {100, 100};
    corner->anchoredPosition = {-20, -20};
    Engine::EndConstruction();

    auto fit = [&](Rect safeFromTop) {
        // Anchors from the safe area's band, measured from the bottom of the screen.
        float bottom = float(Screen::height()) - safeFromTop.yMax();
        panel->anchorMin.y = bottom / float(Screen::height());
        panel->anchorMax.y = (bottom + safeFromTop.height) / float(Screen::height());
        Frame();
    };

    fit({0, 0, 540, 960});
    ExpectRect(panel->WorldRect(), {0, 0, 1080, 1920});
    ExpectRect(corner->WorldRect(), {960, 1800, 100, 100});

    // A notch of 60 px on top and 30 px at the bottom (at 0.5 px per unit).
    fit({0, 60, 540, 870});
    ExpectRect(panel->WorldRect(), {0, 60, 1080, 1740});
    ExpectRect(corner->WorldRect(), {960, 1680, 100, 100});

    // A wider window: the canvas widens and the corner keeps its distance from the right edge.
    Screen::SetSize(600, 960);
    fit({0, 60, 600, 870});
    ExpectRect(panel->WorldRect(), {0, 60, 1200, 1740});
    ExpectRect(corner->WorldRect(), {1080, 1680, 100, 100});
}
}  // namespace
