#include <algorithm>
#include <string>

#include "platform/core/camera.h"
#include "platform/core/rect_transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "run_harness.h"
#include "ui/panels/home_screen_panel.h"
#include "ui/panels/topbar_panel.h"
#include "ui/ui_controller.h"

using namespace eng;

namespace {

Rect Join(const Rect& a, const Rect& b) {
    float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

bool Meet(const Rect& a, const Rect& b) { return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax(); }

// What an element and everything in it covers on the screen.
Rect ScreenBox(Transform* t) {
    Rect box = Canvas::CanvasToScreen(static_cast<RectTransform*>(t)->WorldRect());
    for (int i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->activeSelf()) box = Join(box, ScreenBox(t->GetChild(i)));
    return box;
}

class SkyTest : public RunHarness {};

// The interface keeps to the screen's top while a taller screen shows the street's picture lower:
// the sun (or moon) must stay clear of every button and the top bar at each phone shape, and
// come on screen.
TEST_F(SkyTest, SunAndMoonStayClearOfTheHomeScreenOnEveryPhoneShape) {
    struct Shape {
        const char* name;
        int w, h;
    };
    for (Shape s : {Shape{"9:16", 1080, 1920}, Shape{"9:20", 1080, 2400}, Shape{"9:22", 1080, 2640}})
        for (int level : {1, 11, 21}) {
            SCOPED_TRACE(std::string(s.name) + ", level " + std::to_string(level));
            Screen::SetSize(s.w, s.h);
            beforeScene = [level](DataManager& dm) { dm.playerData.level = level; };
            Load();
            UIController* ui = UIController::Instance();
            ASSERT_TRUE(ui && ui->homeScreenPanel->IsShowing());
            Canvas::Of(ui->gameObject())->Refresh();

            SpriteRenderer* sky = Gc()->sky;
            ASSERT_TRUE(sky->sprite) << "no sun or moon for this background";
            const Camera* cam = Camera::main();
            Vector2 at = cam->WorldToScreenPoint(sky->transform()->position());
            Vector2 size = sky->sprite->worldSize() * cam->pixelsPerUnit();
            Rect sun{at.x - size.x / 2, at.y - size.y / 2, size.x, size.y};
            // In the corner, partly past the screen's edges, but its middle shows.
            EXPECT_TRUE(sun.center().x > 0 && sun.center().x < s.w && sun.center().y > 0 && sun.yMax() < s.h / 4)
                << "not up in the sky";

            for (Transform* panel : {ui->homeScreenPanel->transform(), ui->topbarPanel->transform()})
                for (int i = 0; i < panel->childCount(); ++i) {
                    Transform* part = panel->GetChild(i);
                    if (!part->gameObject()->activeSelf()) continue;
                    EXPECT_FALSE(Meet(sun, ScreenBox(part))) << "behind " << part->gameObject()->name;
                }
        }
}

}  // namespace
