#include "platform/core/time.h"
#include "platform/render/graphics.h"
#include "platform/services/ad_overlay.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/main_thread_queue.h"
#include "services_fixture.h"
#include <SDL.h>
#include <thread>

using namespace eng;

namespace {
using Strings = std::vector<std::string>;

// The service is reached by reference, and the callbacks capture this fixture to write to calls,
// which keeps them in the order they ran.
struct AdsTest : ServicesTest {
    LocalAdService& ads = Services::LocalAds();
    Strings calls;

    // Loads the unit and lets the load finish.
    void LoadNow(const std::string& unit = "unit-1") {
        ads.Load(unit, [this] { calls.push_back("loaded"); },
                 [this](const std::string& m) { calls.push_back("load_failed:" + m); });
        // One frame more than the load takes, so the result has been delivered when this returns,
        // whether it succeeded or failed.
        Frames(LocalAdService::LOAD_FRAMES + 1);
    }
    AdShowCallbacks Recording() {
        AdShowCallbacks cb;
        cb.onShown = [this] { calls.push_back("shown"); };
        cb.onReward = [this] { calls.push_back("reward"); };
        cb.onClosed = [this] { calls.push_back("closed"); };
        cb.onFailedToShow = [this](const std::string&) { calls.push_back("failed"); };
        // Checks the payment's amount and currency here and records a plain tag, so expected lists
        // need not repeat the values.
        cb.onPaid = [this](int64_t micros, const std::string& currency) {
            EXPECT_GT(micros, 0);
            EXPECT_FALSE(currency.empty());
            calls.push_back("paid");
        };
        return cb;
    }
};
}  // namespace

TEST_F(AdsTest, CompleteCountsDownInRealTimeThenRewardsAndCloses) {
    bool started = false;
    ads.Initialize([&] { started = true; });
    EXPECT_FALSE(started) << "callbacks wait for the frame";
    Frame();
    EXPECT_TRUE(started);

    LoadNow();
    ASSERT_TRUE(ads.IsReady());
    Time::SetTimeScale(0);  // a paused game must not stop the advertisement
    ads.Show(Recording());
    EXPECT_FALSE(ads.IsReady()) << "an advertisement is shown once";
    EXPECT_TRUE(ads.OverlayShowing());
    // 294 frames, or 4.9 seconds at 60 a second, leaving 0.1 of the five. The tolerance of 0.02 is
    // a little more than one frame.
    Frames(int(60 * 4.9));
    EXPECT_TRUE(ads.showing());
    EXPECT_NEAR(ads.secondsLeft(), 0.1, 0.02);
    // Passes the end by a few frames. Payment is reported with the showing, before the reward, and
    // the reward comes before the close.
    Frames(8);
    EXPECT_FALSE(ads.OverlayShowing());
    EXPECT_EQ(calls, (Strings{"loaded", "shown", "paid", "reward", "closed"}));
    EXPECT_EQ(Actions("ad"), (Strings{"load", "loaded", "show", "reward", "closed"}));
    EXPECT_EQ(Trace::Events("ad")[0].value("unit", ""), "unit-1");
}

TEST_F(AdsTest, CloseButtonEndsEarlyWithoutRewardAndSwallowsThePress) {
    LoadNow();
    ads.Show(Recording());
    Frames(30);
    Vector2 closeAt = AdOverlay::CloseButtonRect().center();
    EXPECT_GT(closeAt.x, Screen::width() / 2.f);
    EXPECT_LT(closeAt.y, Screen::height() / 4.f);

    // Released, pressed, released: a full click, so the press is a fresh one and is finished
    // before the button is tried.
    Frame(false, {270, 480});
    Frame(true, {270, 480});  // a press elsewhere on the overlay does nothing
    Frame(false, {270, 480});
    EXPECT_TRUE(ads.showing());

    Frame(true, closeAt);
    EXPECT_FALSE(ads.showing());
    EXPECT_TRUE(ads.OverlayShowing()) << "the press that closed it is not the game's";
    // Still the same press, held for another frame. The overlay goes on claiming input until the
    // release, so the game never sees the tail of the click.
    Frame(true, closeAt);
    EXPECT_TRUE(ads.OverlayShowing());
    Frame(false, closeAt);
    EXPECT_FALSE(ads.OverlayShowing());

    // Longer than the whole advertisement, so a countdown still running after the early close
    // would show up as a late reward or second close.
    Frames(400);
    EXPECT_EQ(calls, (Strings{"loaded", "shown", "closed"}));
    EXPECT_EQ(Actions("ad"), (Strings{"load", "loaded", "show", "closed"}));
}

TEST_F(AdsTest, SkipClosesItselfEarlyWithoutReward) {
    ASSERT_TRUE(ads.SetMode("skip", 4));
    LoadNow();
    ads.Show(Recording());
    // Three seconds is short of the four set, so the closing seen here is the skip and not the end
    // of the countdown. Neither payment nor reward is recorded.
    Frames(60 * 3);
    EXPECT_FALSE(ads.showing());
    EXPECT_EQ(calls, (Strings{"loaded", "shown", "closed"}));
}

TEST_F(AdsTest, UnavailableNeverBecomesReady) {
    ASSERT_TRUE(ads.SetMode("unavailable", 5));
    // Each load reports its own failure, and the frames after them bring no late callback or
    // retry.
    for (int i = 0; i < 3; ++i) LoadNow();
    Frames(120);
    EXPECT_FALSE(ads.IsReady());
    ASSERT_EQ(calls.size(), 3u);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(calls[0].rfind("load_failed:", 0), 0u);
    EXPECT_GT(calls[0].size(), std::string("load_failed:").size()) << "the failure carries a message";

    ads.Show(Recording());
    Frame();
    EXPECT_FALSE(ads.OverlayShowing());
    EXPECT_EQ(calls.back(), "failed");
    EXPECT_EQ(Actions("ad"), (Strings{"load", "load_failed", "load", "load_failed", "load", "load_failed", "failed"}));
}

// Here the load succeeds and the failure comes from Show. The attempt still uses up the
// advertisement, and the long wait shows that the failure is reported once.
TEST_F(AdsTest, FailLoadsButFailsToShow) {
    ASSERT_TRUE(ads.SetMode("fail", 5));
    LoadNow();
    EXPECT_TRUE(ads.IsReady());
    ads.Show(Recording());
    Frames(400);
    EXPECT_FALSE(ads.IsReady());
    EXPECT_EQ(calls, (Strings{"loaded", "failed"}));
    EXPECT_EQ(Actions("ad"), (Strings{"load", "loaded", "failed"}));
}

TEST_F(AdsTest, ModeChangedMidRunAppliesToTheNextShowAndBadModesChangeNothing) {
    LoadNow();
    // An unknown name and a duration of zero are both refused with false, leaving the outcome and
    // the seconds as they were.
    EXPECT_FALSE(ads.SetMode("sometimes", 5));
    EXPECT_FALSE(ads.SetMode("skip", 0));
    EXPECT_TRUE(Log::Contains("sometimes"));
    EXPECT_EQ(ads.outcome(), AdOutcome::Complete);
    EXPECT_EQ(ads.seconds(), LocalAdService::DEFAULT_SECONDS);

    ads.SetMode("unavailable", 5);
    EXPECT_FALSE(ads.IsReady()) << "an unavailable service shows nothing, even what it loaded";
    // The mode hid the loaded advertisement without discarding it, so Show works here without
    // another load. 70 frames then cover its one second.
    ads.SetMode("complete", 1);
    ads.Show(Recording());
    Frames(70);
    EXPECT_EQ(calls, (Strings{"loaded", "shown", "paid", "reward", "closed"}));
}

TEST_F(AdsTest, LoadReplacesTheLoadedAdvertisementAndShowWithoutOneFails) {
    ads.Show(Recording());
    Frame();
    EXPECT_EQ(calls, (Strings{"failed"}));
    LoadNow("a");
    // Starting this load gives up "a" at once, so there is a gap with nothing ready until "b"
    // arrives.
    ads.Load("b", [this] { calls.push_back("loaded b"); }, nullptr);
    EXPECT_FALSE(ads.IsReady()) << "the new load is still on its way";
    Frames(LocalAdService::LOAD_FRAMES + 1);
    EXPECT_TRUE(ads.IsReady());
    // Empty callbacks are accepted, and the trace entry is there before another frame runs.
    ads.Show({});
    EXPECT_EQ(Trace::Events("ad").back().value("unit", ""), "b");
}

TEST_F(AdsTest, ReplacedServiceIsWhatTheGameReaches) {
    struct Fake : AdService {
        void Initialize(std::function<void()>) override {}
        void Load(const std::string&, std::function<void()>, std::function<void(const std::string&)>) override {}
        bool IsReady() const override { return true; }
        void Show(AdShowCallbacks) override {}
        bool OverlayShowing() const override { return false; }
    };
    Services::SetAds(std::make_unique<Fake>());
    EXPECT_TRUE(Services::Ads().IsReady());
    // Null takes the replacement away and brings the local service back, so later tests do not
    // reach the fake.
    Services::SetAds(nullptr);
    EXPECT_EQ(&Services::Ads(), static_cast<AdService*>(&Services::LocalAds()));
}

TEST_F(AdsTest, OverlayDrawsADarkScreenWithALighterCloseButton) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(r, nullptr);
    Graphics::Attach(r, nullptr);
    // Starts from white, so a dark pixel can only come from the overlay.
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    SDL_RenderClear(r);

    LoadNow();
    ads.Show({});
    Frame();
    // Makes sure queued drawing has reached the surface before its memory is read.
    SDL_RenderPresent(r);
    auto brightness = [&](Vector2 p) {
        // The pitch counts bytes per row, so it is divided by the 4 bytes of a pixel to step
        // through rows.
        Uint32 px = static_cast<Uint32*>(surface->pixels)[int(p.y) * (surface->pitch / 4) + int(p.x)];
        Uint8 cr, cg, cb, ca;
        SDL_GetRGBA(px, surface->format, &cr, &cg, &cb, &ca);
        return (cr + cg + cb) / 3;
    };
    EXPECT_LT(brightness({20, 900}), 40) << "the game is covered";
    Rect close = AdOverlay::CloseButtonRect();
    EXPECT_GT(brightness({close.x + 10, close.y + 10}), brightness({20, 900}) + 30);

    // Graphics lets go of the renderer before it is destroyed, and the surface goes last because
    // the renderer draws into it.
    Graphics::Detach();
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}

TEST_F(AdsTest, CallbacksPostedFromAnotherThreadRunOnTheMainThreadDuringAFrame) {
    std::thread::id ranOn;
    Frame();  // the service system exists once a service has been used; make sure of it here
    ads.Initialize(nullptr);
    // The join guarantees that the post has happened before the check below, so an unset id means
    // the callback is waiting, not that the thread was slow.
    std::thread([&] { MainThreadQueue::Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    EXPECT_EQ(ranOn, std::thread::id());
    Frame();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}
