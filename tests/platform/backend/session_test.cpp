#include "platform/backend/platform_wiring.h"
#include "platform/backend/session.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/memory_store.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include <gtest/gtest.h>

namespace {
int clicks = 0;

GameHooks OneButton() {
    GameHooks h;
    h.boot = [] {
        SceneManager::RegisterScene("S", [] {
            GameObject* c = GameObject::Create("Canvas", nullptr, true);
            c->AddComponent<Canvas>();
            GameObject* b = GameObject::Create("okBtn", c->transform(), true);
            static_cast<RectTransform*>(b->transform())->sizeDelta = {300, 120};
            b->AddComponent<Image>();
            b->AddComponent<Button>()->onClick.AddListener([] { ++clicks; });
        });
        SceneManager::LoadNow("S");
    };
    return h;
}

RunConfig Headless() {
    RunConfig cfg;
    cfg.headless = true;
    cfg.now = 1798027200;
    cfg.dataDir = ::testing::TempDir() + "tiptoe-session";
    return cfg;
}
}  // namespace

TEST(Session, ClickMadeBetweenFramesPressesThenReleases) {
    Log::SetQuiet(true);
    PlatformWiring::Connect();
    clicks = 0;
    Session s(Headless(), OneButton(), std::make_unique<MemoryStore>());
    std::string err;
    ASSERT_TRUE(s.Start(err)) << err;
    s.Frame(1.0 / 60, 1.0 / 60);
    ASSERT_TRUE(s.Click("okBtn"));
    s.Frame(1.0 / 60, 1.0 / 60);  // down
    EXPECT_EQ(clicks, 0);
    s.Frame(1.0 / 60, 1.0 / 60);  // up: the click
    EXPECT_EQ(clicks, 1);
    s.Frame(1.0 / 60, 1.0 / 60);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(s.Click("missingBtn"));
    s.Finish();
}

TEST(Session, RunsForItsSecondsHeadlessAndInAWindowOnlyWhenAsked) {
    Log::SetQuiet(true);
    PlatformWiring::Connect();
    struct Case {
        bool headless, secondsGiven, ends;
    };
    for (Case c : {Case{true, true, true}, Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "headless " << c.headless << ", seconds given " << c.secondsGiven);
        RunConfig cfg = Headless();
        cfg.headless = c.headless;
        cfg.secondsGiven = c.secondsGiven;
        cfg.seconds = 0.5;
        Session s(cfg, OneButton(), std::make_unique<MemoryStore>());
        std::string err;
        ASSERT_TRUE(s.Start(err)) << err;
        int frames = 0;
        while (!s.finished() && frames < 120) {
            s.Frame(1.0 / 60, 1.0 / 60);
            ++frames;
        }
        if (c.ends) {
            EXPECT_EQ(frames, 30);
        } else {
            EXPECT_FALSE(s.finished());
            s.Finish();
        }
    }
}
