/*
 * Drives AdsController through loads, shows, closes and retries, mostly over a service whose
 * answers the test gives by hand, and once over the local service. Each load request lands in the
 * fixture's list with its callbacks, and the test calls one of them to succeed or fail; a show
 * leaves its callbacks in the service for the test to call. Frames move the retry delays along,
 * while two counters tell which of the caller's callbacks ran. The rule behind many of the tests
 * is that an advertisement is settled once and later answers change nothing.
 */
#include "support/test_engine.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/services/ad_service.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/services.h"
#include "services/ads_controller.h"

using namespace eng;

namespace {

// An advertising service the test answers by hand.
struct ScriptedAds : AdService {
    struct LoadCall {
        std::string unit;
        std::function<void()> onLoaded;
        std::function<void(const std::string&)> onLoadFailed;
    };
    // The list belongs to the fixture; the service only appends to it.
    std::vector<LoadCall>* loads;
    // The test raises this by hand, and both Load and Show lower it, so one loaded advertisement
    // is good for one show.
    bool ready = false;
    int shows = 0;
    AdShowCallbacks shown;
    explicit ScriptedAds(std::vector<LoadCall>* l) : loads(l) {}
    // Answers within the call, so tests need no extra frames for initialization.
    void Initialize(std::function<void()> done) override { done(); }
    void Load(const std::string& unit, std::function<void()> ok, std::function<void(const std::string&)> fail) override {
        ready = false;
        // Earlier entries stay in the list with their callbacks, which lets a test answer an old
        // load after a newer one was requested.
        loads->push_back({unit, std::move(ok), std::move(fail)});
    }
    bool IsReady() const override { return ready; }
    void Show(AdShowCallbacks cb) override {
        ++shows;
        ready = false;
        // Nothing plays: the show stays open until the test calls one of these callbacks.
        shown = std::move(cb);
    }
    bool OverlayShowing() const override { return false; }
};

class AdsControllerTest : public EngineTest {
protected:
    void SetUp() override {
        now = nullptr;  // the device's own clock
        EngineTest::SetUp();
        SceneManager::RegisterScene("Empty", [] {});
        SceneManager::LoadNow("Empty");
    }
    static void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) Engine::Frame(dt, dt);
    }
    // A started controller over the scripted service, with its first load pending.
    AdsController* Scripted(bool tiered = false) {
        auto svc = std::make_unique<ScriptedAds>(&loads);
        // The plain pointer is taken before ownership moves to Services and is good only while
        // Services keeps this service.
        ads = svc.get();
        Services::SetAds(std::move(svc));
        AdsController* c = AdsController::Instance();
        // Units and mode must be in place before the frame below, since the controller requests
        // its first load on it, with "single" or, when tiered, "high".
        c->isTestAds = false;
        c->isNewLoadingSystem = tiered;
        c->rewardedId = "single";
        c->highRewardedId = "high";
        c->mediumRewardedId = "medium";
        c->lowRewardedId = "low";
        Frames(1);
        return c;
    }
    void LoadLast() {
        // Readiness comes first, so a check made from inside the callback already finds an
        // advertisement.
        ads->ready = true;
        loads.back().onLoaded();
    }

    std::vector<ScriptedAds::LoadCall> loads;
    ScriptedAds* ads = nullptr;
    int completed = 0;
    int skipped = 0;
    AdsController::Action Complete() {
        return [this] { ++completed; };
    }
    AdsController::Action Skip() {
        return [this] { ++skipped; };
    }
};

TEST_F(AdsControllerTest, UnitsComeFromTheAssetAndTestAdsReplaceThemAll) {
    AdsController* c = AdsController::Instance();
    EXPECT_FALSE(c->testRewardedId.empty());
    EXPECT_NE(c->highRewardedId, c->lowRewardedId);
    // Test ads are on to begin with, so the getters return the test unit until the flag is cleared
    // below.
    EXPECT_EQ(c->RewardedId(), c->testRewardedId);
    EXPECT_EQ(c->HighRewardedId(), c->testRewardedId);
    EXPECT_EQ(c->LowRewardedId(), c->testRewardedId);
    c->isTestAds = false;
    EXPECT_EQ(c->HighRewardedId(), c->highRewardedId);
}

TEST_F(AdsControllerTest, MissingUnitAssetFallsBackToTheTestUnit) {
    AdsController* c = AdsController::Instance();
    // A separate controller takes the failed load, leaving the shared one's units intact for
    // comparison. Its tier units become the test unit itself, so the fallback holds even with test
    // ads off.
    AdsController fresh;
    fresh.LoadAdUnits("NoSuchAdUnits");
    EXPECT_TRUE(Log::Contains("NoSuchAdUnits"));
    EXPECT_EQ(fresh.testRewardedId, c->testRewardedId);
    EXPECT_EQ(fresh.highRewardedId, fresh.testRewardedId);
    fresh.isTestAds = false;
    EXPECT_EQ(fresh.LowRewardedId(), fresh.testRewardedId);
}

TEST_F(AdsControllerTest, NothingReadyShowsNothingRunsNoCallbackAndStartsALoad) {
    AdsController* c = Scripted();
    int noVideo = 0;
    AdsController::onNoVideo.Add([&] { ++noVideo; }, c->gameObject()->handle());
    ASSERT_EQ(loads.size(), 1u);
    // The first load is still unanswered, so this call only reports no video, drops both callbacks
    // and requests a second load.
    c->ShowRewarded(Complete(), Skip());
    EXPECT_EQ(ads->shows, 0);
    EXPECT_EQ(noVideo, 1) << "the player hears there is no video";
    EXPECT_EQ(loads.size(), 2u);
    EXPECT_FALSE(c->OnRewardedCompleted);
    // The first load answering late must not revive the cleared callbacks.
    loads[0].onLoaded();
    LoadLast();
    Frames(3);
    EXPECT_EQ(completed + skipped, 0);
    EXPECT_EQ(ads->shows, 0);
}

TEST_F(AdsControllerTest, CloseDecidesCompletionOnceAndReloads) {
    struct Case {
        const char* name;
        bool reward, paid, failToShow;
        int completed, skipped;
    };
    // Either a reward or a paid report before the close counts as completed; a close with neither
    // counts as skipped, and so does a failed show. The first row has both reports and still
    // expects a single completion.
    const Case cases[] = {
        {"watched", true, true, false, 1, 0},
        {"closed before the reward", false, false, false, 0, 1},
        {"paid report only", false, true, false, 1, 0},
        {"failed to show", false, false, true, 0, 1},
    };
    AdsController* c = Scripted();
    int noVideo = 0;
    AdsController::onNoVideo.Add([&] { ++noVideo; }, c->gameObject()->handle());
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        completed = skipped = 0;
        // Answers the load left pending by the fixture in the first round, and by the previous
        // round's close or failed show after that.
        LoadLast();
        size_t loadsBefore = loads.size();
        c->ShowRewarded(Complete(), Skip());
        ASSERT_EQ(ads->shows > 0, true);
        // Copied so the callbacks of this advertisement can be called again after it is over.
        AdShowCallbacks cb = ads->shown;
        if (k.failToShow) {
            cb.onFailedToShow("no");
        } else {
            if (k.reward) cb.onReward();
            if (k.paid) cb.onPaid(1000, "USD");
            cb.onClosed();
        }
        EXPECT_EQ(completed, k.completed);
        EXPECT_EQ(skipped, k.skipped);
        // Only a show that failed is news for the player: a close is their own doing.
        EXPECT_EQ(noVideo, k.failToShow ? 1 : 0);
        noVideo = 0;
        EXPECT_EQ(loads.size(), loadsBefore + 1) << "a new advertisement loads after every close";
        // Late or repeated reports of the same advertisement change nothing.
        cb.onClosed();
        cb.onFailedToShow("again");
        EXPECT_EQ(completed, k.completed);
        EXPECT_EQ(skipped, k.skipped);
    }
}

TEST_F(AdsControllerTest, SingleUnitFailureLogsAndRetriesAfterTheDelayInRealTime) {
    AdsController* c = Scripted();
    c->requestRewardedDelay = 2;
    loads.back().onLoadFailed("no fill");
    EXPECT_EQ(Log::CountContaining("Failed to load rewarded: no fill"), 1);
    // Real time runs while game time is stopped.
    Time::SetTimeScale(0);
    // The delay is 2 s: 110 frames are 1.83 s, too early, and 15 more make 125, or 2.08 s. The
    // zero game step shows that only the real one counts.
    for (int i = 0; i < 110; ++i) Engine::Frame(0, 1.0 / 60);
    EXPECT_EQ(loads.size(), 1u);
    for (int i = 0; i < 15; ++i) Engine::Frame(0, 1.0 / 60);
    Time::SetTimeScale(1);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads.back().unit, "single");
}

// A retry left from a failed load must not throw away a later advertisement, loaded or on screen,
// and readiness checks in a dry spell must not start retry chains of their own.
TEST_F(AdsControllerTest, StaleRetryKeepsALaterAdvertisementAndItsReward) {
    AdsController* c = Scripted();
    c->requestRewardedDelay = 1;
    loads.back().onLoadFailed("no fill");  // retry due in 1 s
    EXPECT_FALSE(c->IsRewardedReady());     // the player asks: a fresh load starts
    EXPECT_FALSE(c->IsRewardedReady());
    // One load from the start and one from each of the two checks; the retry has not fired yet.
    ASSERT_EQ(loads.size(), 3u);
    LoadLast();
    Frames(70);  // the old retry's time passes
    // 70 frames are 1.17 s, past the 1 s delay. A retry that still fired would make a fourth load
    // and lower the ready flag.
    EXPECT_EQ(loads.size(), 3u);
    EXPECT_TRUE(c->rewarded.has_value());

    c->ShowRewarded(Complete(), Skip());
    ASSERT_EQ(ads->shows, 1);
    EXPECT_FALSE(c->IsRewardedReady());  // a check while it plays leaves it alone
    // Both callbacks raise the skipped counter, so if this refused call ran either of them, the
    // zero expected below would fail.
    c->ShowRewarded(Skip(), Skip());      // and so does a second ask
    EXPECT_EQ(ads->shows, 1);
    EXPECT_EQ(loads.size(), 3u);
    ads->shown.onReward();
    ads->shown.onClosed();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(skipped, 0);
    EXPECT_EQ(loads.size(), 4u) << "the close asks for the next one";

    // Failures in a row keep one retry chain however often the player asks.
    c->requestRewardedDelay = 0.5f;
    loads.back().onLoadFailed("no fill");
    // With the failure above, four loads fail before any delay has passed. Were each to keep its
    // own retry, 35 frames (0.58 s against a 0.5 s delay) would bring four new loads instead of
    // one.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(c->IsRewardedReady());
        loads.back().onLoadFailed("no fill");
    }
    size_t before = loads.size();
    Frames(35);
    EXPECT_EQ(loads.size(), before + 1);
}

TEST_F(AdsControllerTest, TieredChainFallsThroughOnceLoggedAndStartsAgainAtHigh) {
    AdsController* c = Scripted(true);
    c->requestRewardedDelay = 1;
    ASSERT_EQ(loads.back().unit, "high");
    // A failed tier requests the next one within the same call, so no frames are needed between
    // these steps.
    loads.back().onLoadFailed("high empty");
    ASSERT_EQ(loads.back().unit, "medium");
    loads.back().onLoadFailed("medium empty");
    ASSERT_EQ(loads.back().unit, "low");
    loads.back().onLoadFailed("low empty");
    // Three failures give one log line, which carries the reason of the first tier.
    EXPECT_EQ(Log::CountContaining("Failed to load rewarded: "), 1);
    EXPECT_TRUE(Log::Contains("Failed to load rewarded: high empty"));
    EXPECT_EQ(loads.size(), 3u);
    // The delay runs from the last tier's failure: 55 frames are 0.92 s, and 10 more make 1.08 s,
    // past the 1 s set above.
    Frames(55);
    EXPECT_EQ(loads.size(), 3u);
    Frames(10);
    ASSERT_EQ(loads.size(), 4u);
    EXPECT_EQ(loads.back().unit, "high");

    // A lower tier that loads is the advertisement shown.
    loads.back().onLoadFailed("high empty");
    // The failure just above has moved the chain on, so the last load in the list is the medium
    // one.
    LoadLast();
    EXPECT_EQ(c->rewarded, "medium");
    c->ShowRewarded(Complete(), nullptr);
    EXPECT_EQ(ads->shows, 1);
}

TEST_F(AdsControllerTest, LocalServiceEndToEnd) {
    Services::LocalAds().SetMode("complete", 1);
    AdsController* c = AdsController::Instance();
    Frames(6);
    ASSERT_TRUE(c->rewarded.has_value());
    c->ShowRewarded(Complete(), Skip());
    EXPECT_TRUE(Services::LocalAds().showing());
    Frames(70);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(skipped, 0);

    // Gives the next advertisement time to load; this one is closed before its end and must count
    // as skipped.
    Frames(6);
    c->ShowRewarded(Complete(), Skip());
    Services::LocalAds().CloseEarly();
    Frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(skipped, 1);
}

TEST_F(AdsControllerTest, AnswersAfterTheControllerWentAreDropped) {
    AdsController* c = Scripted();
    LoadLast();
    c->ShowRewarded(Complete(), Skip());
    // Kept from before the destruction, as a service would hold them; the reward and close that
    // follow must reach neither counter.
    AdShowCallbacks cb = ads->shown;
    Object::Destroy(c->gameObject());
    Frames(1);
    cb.onReward();
    cb.onClosed();
    EXPECT_EQ(completed + skipped, 0);
}

}  // namespace
