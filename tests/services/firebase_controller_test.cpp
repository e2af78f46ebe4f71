/*
 * Checks how FirebaseController combines its default values with a fetch, reads typed values from
 * the result and passes events on. The fixture installs an analytics spy and a counting config
 * service before a test first asks for the controller. Defaults go in before the first frame,
 * because the controller starts on it, and the fetch is answered on later frames. Values are kept
 * as text in a map and parsed when read, so unreadable text shows up only then.
 */
#include "support/test_engine.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/shop_data.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scene_manager.h"
#include "platform/services/analytics_service.h"
#include "platform/services/local_remote_config_service.h"
#include "platform/services/services.h"
#include "services/firebase_controller.h"

using namespace eng;

namespace fs = std::filesystem;

namespace {

// Writes each event as one line of text, tagged with the kind of its value, so a test can tell
// which overload was called.
struct AnalyticsSpy : AnalyticsService {
    std::vector<std::string>* lines;
    explicit AnalyticsSpy(std::vector<std::string>* out) : lines(out) {}
    void LogEvent(const std::string& name) override { lines->push_back(name); }
    void LogEvent(const std::string& name, const std::string& param, int64_t value) override {
        lines->push_back(name + " " + param + "=" + std::to_string(value) + " (int)");
    }
    void LogEvent(const std::string& name, const std::string& param, const std::string& value) override {
        lines->push_back(name + " " + param + "=" + value + " (text)");
    }
};

// Behaves as the local service does, and also counts how often defaults are handed over.
struct ConfigSpy : LocalRemoteConfigService {
    int* defaultCalls;
    // The counter belongs to the fixture, so it can be read without going through the service.
    ConfigSpy(std::string dir, int* calls) : LocalRemoteConfigService(std::move(dir)), defaultCalls(calls) {}
    void SetDefaults(const std::map<std::string, std::string>& d) override {
        ++*defaultCalls;
        LocalRemoteConfigService::SetDefaults(d);
    }
};

class FirebaseControllerTest : public EngineTest {
protected:
    void SetUp() override {
        now = nullptr;  // the device's own clock
        EngineTest::SetUp();
        dataDir = dir().string();
        // Both services are replaced before Instance is first called in a test, so the controller
        // under test starts with these.
        auto svc = std::make_unique<ConfigSpy>(dataDir, &defaultCalls);
        config = svc.get();
        Services::SetRemoteConfig(std::move(svc));
        Services::SetAnalytics(std::make_unique<AnalyticsSpy>(&events));
        SceneManager::RegisterScene("Empty", [] {});
        SceneManager::LoadNow("Empty");
    }
    // The controller starts on its first frame; service answers arrive on the frames after.
    static void Frames(int n = 4) {
        for (int i = 0; i < n; ++i) Engine::Frame(1.0 / 60, 1.0 / 60);
    }
    // Call it before any frame runs: defaults and callback set after the controller's start would
    // come too late for its first fetch.
    FirebaseController* WithDefaults(std::vector<DefaultFirebaseRemoteConfigItem> defaults) {
        FirebaseController* fb = FirebaseController::Instance();
        fb->defaultParams = std::move(defaults);
        fb->OnGeneratedKeys = [this] { ++generated; };
        return fb;
    }

    std::string dataDir;
    ConfigSpy* config = nullptr;
    int defaultCalls = 0;
    int generated = 0;
    std::vector<std::string> events;
};

TEST_F(FirebaseControllerTest, EmptyDefaultsHandNothingToTheServiceAndStillFetch) {
    FirebaseController* fb = WithDefaults({});
    Frames();
    // With no defaults the hand-over is skipped altogether, yet the fetch runs and the keys are
    // still reported as generated, once.
    EXPECT_EQ(defaultCalls, 0);
    EXPECT_TRUE(Log::Contains("FetchDataAsync"));
    EXPECT_TRUE(Log::Contains("FetchComplete"));
    EXPECT_TRUE(fb->keysGenerated);
    EXPECT_TRUE(fb->remoteConfigs.empty());
    EXPECT_EQ(generated, 1);
}

TEST_F(FirebaseControllerTest, FailedOrPendingFetchStillFillsTheKeysFromTheDefaults) {
    struct Case {
        FetchStatus status;
        const char* line;
    };
    for (Case c : {Case{FetchStatus::Failure, "Fetch failed!"}, Case{FetchStatus::Pending, "Fetch pending!"}}) {
        SCOPED_TRACE(c.line);
        Log::ClearHistory();
        generated = 0;
        // Set before the frames run, so the controller's own fetch on start meets this status.
        config->ForceFetchStatus(c.status);
        FirebaseController* fb = WithDefaults({{"speed", "4.5"}, {"title", "\"Tiptoe\""}});
        Frames();
        EXPECT_EQ(Log::CountContaining(c.line), 1);
        // The values are the defaults unchanged: title keeps its inner quotes, since nothing is
        // parsed at this stage.
        EXPECT_EQ(fb->remoteConfigs, (std::map<std::string, std::string>{{"speed", "4.5"}, {"title", "\"Tiptoe\""}}));
        EXPECT_TRUE(fb->keysGenerated);
        EXPECT_EQ(generated, 1);
        EXPECT_TRUE(Log::Contains("Firebase Remoteconfig - Add: speed - 4.5"));
        // Removes the started controller and lets a frame pass, so the next case begins with one
        // that has yet to start.
        Object::Destroy(fb->gameObject());
        Frames(1);
    }
}

TEST_F(FirebaseControllerTest, SuccessfulFetchIsActivatedOverTheDefaults) {
    // The file is what the local service fetches, so it must exist before the controller starts.
    std::ofstream(dataDir + "/" + LocalRemoteConfigService::FILE_NAME) << R"({"speed": 6, "extra": "on"})";
    FirebaseController* fb = WithDefaults({{"speed", "4.5"}, {"lives", "3"}});
    Frames();
    // The result is a union: speed is in both and the fetched 6 wins over 4.5, lives comes from
    // the defaults alone, and extra from the file alone. The fetched string is stored without
    // quotes.
    EXPECT_EQ(fb->remoteConfigs,
              (std::map<std::string, std::string>{{"extra", "on"}, {"lives", "3"}, {"speed", "6"}}));
    EXPECT_FALSE(Log::Contains("Fetch failed!"));
    EXPECT_EQ(fb->GetRemoteConfig<int>("speed"), 6);
    EXPECT_EQ(generated, 1);
}

TEST_F(FirebaseControllerTest, UnreadableValuesGiveTheEmptyValue) {
    // Each value is meant to be JSON text, so a string needs its own quotes: name parses as a
    // string, while word does not parse at all.
    FirebaseController* fb = WithDefaults({{"count", "7"},
                                           {"word", "plain text"},
                                           {"name", "\"Tiptoe\""},
                                           {"shop", R"({"price": 250, "ad": 20})"},
                                           {"badShop", R"({"price": "cheap"})"}});
    Frames();
    EXPECT_EQ(fb->GetRemoteConfig<int>("count"), 7);
    EXPECT_EQ(fb->GetRemoteConfig<int>("word"), 0);  // not JSON at all
    EXPECT_EQ(fb->GetRemoteConfig<int>("name"), 0);  // JSON, but not a number
    EXPECT_EQ(fb->GetRemoteConfig<int>("missing"), 0);
    EXPECT_EQ(fb->GetRemoteConfig<std::string>("name"), "Tiptoe");
    EXPECT_EQ(fb->GetRemoteConfig<std::string>("word"), "");
    // Asking for an optional tells an unreadable value from a real zero, which the plain type
    // cannot.
    EXPECT_EQ(fb->GetRemoteConfig<std::optional<int>>("word"), std::nullopt);
    EXPECT_EQ(fb->GetRemoteConfig<std::optional<int>>("count"), 7);
    EXPECT_EQ(fb->GetRemoteConfig<ShopData>("shop").price, 250);
    // This is valid JSON, but price holds text where a number is needed, so the whole object is
    // rejected; the plain type then gives an empty ShopData with price 0.
    EXPECT_FALSE(fb->GetRemoteConfig<std::optional<ShopData>>("badShop").has_value());
    EXPECT_EQ(fb->GetRemoteConfig<ShopData>("badShop").price, 0);
}

TEST_F(FirebaseControllerTest, EventsGoStraightToTheService) {
    FirebaseController* fb = FirebaseController::Instance();
    // The level is passed as text and must stay text, while the 12 below must arrive as an
    // integer.
    fb->TrackEvent("level_start", "level", "0");
    fb->TrackEvent("coins", "amount", 12);
    fb->TrackEvent("opened");
    EXPECT_EQ(events, (std::vector<std::string>{"level_start level=0 (text)", "coins amount=12 (int)", "opened"}));
}

TEST_F(FirebaseControllerTest, AnswerForADestroyedControllerIsDropped) {
    FirebaseController* fb = WithDefaults({{"speed", "1"}});
    Frames();
    // The fetch made on start has already been answered, so its traces are cleared; whatever
    // appears after this belongs to the second fetch.
    generated = 0;
    Log::ClearHistory();
    fb->FetchDataAsync();  // its answer waits for the next frame
    // Destroyed before the frame that would deliver the answer, so the callback finds its
    // controller gone and must do nothing.
    Object::Destroy(fb->gameObject());
    Frames();
    EXPECT_FALSE(Log::Contains("FetchComplete"));
    EXPECT_EQ(generated, 0);
}

}  // namespace
