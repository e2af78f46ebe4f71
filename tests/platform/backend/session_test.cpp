/*
 * Runs whole sessions on a one-button scene, with an in-memory store, and steps them frame by
 * frame. The tests follow a requested click through press and release, check when a session ends
 * by itself, and record which backend ports it calls and in what order.
 */
#include "platform/backend/session.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/memory_store.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui.h"
#include <gtest/gtest.h>

using namespace eng;

namespace {
// Shared by the listeners of every session made here, so a test that counts clicks sets it to zero
// first.
int clicks = 0;

GameHooks OneButton() {
    GameHooks h;
    h.boot = [] {
        SceneManager::RegisterScene("S", [] {
            GameObject* c = GameObject::Create("Canvas", nullptr, true);
            c->AddComponent<Canvas>();
            GameObject* b = GameObject::Create("okBtn", c->transform(), true);
            // The cast is unchecked: it holds only while this object's transform is a
            // RectTransform.
            static_cast<RectTransform*>(b->transform())->sizeDelta = {300, 120};
            b->AddComponent<Image>();
            b->AddComponent<Button>()->onClick.AddListener([] { ++clicks; });
        });
        // The scene must be registered under this name before it can be loaded.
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

// Click only finds the button and queues the tap. The next frame presses, the one after releases,
// and the listener runs on the release; a further frame must not repeat it.
TEST(Session, ClickMadeBetweenFramesPressesThenReleases) {
    Log::SetQuiet(true);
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
    struct Case {
        bool headless, secondsGiven, ends;
    };
    // Only a window with no seconds given runs on; a headless session ends at its seconds whether
    // or not they were marked as given.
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
        // The cap of 120 frames gets the test out of the case that never finishes.
        while (!s.finished() && frames < 120) {
            s.Frame(1.0 / 60, 1.0 / 60);
            ++frames;
        }
        if (c.ends) {
            // 0.5 s at 1/60 s a frame.
            EXPECT_EQ(frames, 30);
        } else {
            EXPECT_FALSE(s.finished());
            s.Finish();
        }
    }
}

TEST(Session, DrivesThePortsItIsHandedAndNoOthers) {
    Log::SetQuiet(true);
    std::vector<std::string> asked;
    BackendPorts ports;
    // Notes the request before looking, so a search that finds nothing is recorded as well.
    ports.findButton = [&](const std::string& target, Vector2& at) {
        asked.push_back("find " + target);
        Button* b = Ui::FindButton(target);
        if (b) at = Ui::ClickPoint(b);
        return b != nullptr;
    };
    ports.setAdsMode = [&](const std::string& mode, double seconds) {
        asked.push_back("ads " + mode + " " + std::to_string(int(seconds)));
    };
    ports.savePng = [&](const std::string& path) {
        asked.push_back("png " + path);
        return true;
    };
    bool blocked = true;
    // Captured by reference, so the test can cover and uncover the screen after the session has
    // been given its ports.
    ports.inputBlocked = [&] { return blocked; };
    RunConfig cfg = Headless();
    cfg.adsMode = "skip";
    cfg.adsSeconds = 3;
    cfg.screenshotPath = "shot.png";
    // 0.05 s is three frames. One frame runs before the loop below and two in its first round, so
    // the picture falls between the two searches for okBtn.
    cfg.screenshotAt = 0.05;
    cfg.secondsGiven = true;
    cfg.seconds = 0.2;
    clicks = 0;
    Session s(cfg, OneButton(), std::make_unique<MemoryStore>(), ports);
    std::string err;
    ASSERT_TRUE(s.Start(err)) << err;
    s.Frame(1.0 / 60, 1.0 / 60);
    EXPECT_FALSE(s.Click("missingBtn"));
    // While the port says the screen is covered the interface hears nothing; then it does.
    for (bool covered : {true, false}) {
        blocked = covered;
        // The click is accepted even while the screen is covered, because the button is still
        // found; only its press and release go unheard.
        ASSERT_TRUE(s.Click("okBtn"));
        s.Frame(1.0 / 60, 1.0 / 60);
        s.Frame(1.0 / 60, 1.0 / 60);
        EXPECT_EQ(clicks, covered ? 0 : 1);
    }
    while (!s.finished()) s.Frame(1.0 / 60, 1.0 / 60);
    // The ads mode comes first because it is set before any click is asked for.
    EXPECT_EQ(asked,
              (std::vector<std::string>{"ads skip 3", "find missingBtn", "find okBtn", "png shot.png", "find okBtn"}));
    EXPECT_EQ(s.exitCode(), 0);

    // Without ports a click finds nothing and a screenshot is an error, not a crash.
    clicks = 0;
    // The same settings still ask for a screenshot; with no port to save it, the session runs to
    // its end and reports the failure in its exit code.
    Session bare(cfg, OneButton(), std::make_unique<MemoryStore>(), BackendPorts{});
    ASSERT_TRUE(bare.Start(err)) << err;
    EXPECT_FALSE(bare.Click("okBtn"));
    while (!bare.finished()) bare.Frame(1.0 / 60, 1.0 / 60);
    EXPECT_EQ(bare.exitCode(), 1);
}
