/*
 * Keeps one rewarded advertisement loaded through the ad service and shows it on request, telling
 * the caller whether it was watched. Start initializes the service, whose answer sets off the
 * first request; after that a close, a failed show or a timer following a failed load asks for the
 * next. The load and show callbacks capture the value of serial_ they began under and do nothing
 * once a newer request has raised it. showing_ blocks new requests while an advertisement is on
 * screen, so its serial and its callbacks last until it closes or fails.
 */
#include "services/ads_controller.h"
#include "foundation/singleton_impl.h"

#include <nlohmann/json.hpp>

#include "platform/core/engine_context.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/services/ad_service.h"
#include "platform/services/services.h"
#include "platform/tween/tweens.h"

using namespace eng;

namespace {
// Built in only so a build without the asset still shows something harmless.
constexpr const char* FALLBACK_TEST_UNIT = "test-rewarded";

// The service may answer after the controller went with its scene.
AdsController* Alive(const Weak<AdsController>& self) {
    AdsController* c = self.Get();
    // A controller marked destroyed may still be reachable through the weak reference, so both
    // cases come back as null.
    return c && !c->gameObject()->destroyed() ? c : nullptr;
}

// A callback is taken out before it runs: whatever it triggers cannot run it twice.
void RunOnce(AdsController::Action& slot) {
    AdsController::Action fn = std::move(slot);
    // A moved-from std::function is left in an unspecified state, so the slot is emptied
    // explicitly. Doing it before the call means a callback that stores a new one here keeps it.
    slot = nullptr;
    if (fn) fn();
}

// The notification is static and outlives any one controller, so its listeners are dropped at
// engine shutdown.
const EngineContext::ShutdownHook forget([] { AdsController::onNoVideo.Clear(); });
}  // namespace

void AdsController::OnCreate() {
    Singleton<AdsController>::OnCreate();
    LoadAdUnits();
}

// A missing asset, broken JSON or a top level that is not an object all leave j as an empty
// object, so the fallbacks still give each empty unit a value. Units already set are not touched.
void AdsController::LoadAdUnits(const std::string& assetName) {
    nlohmann::json j = nlohmann::json::object();
    if (auto text = Resources::LoadText(assetName)) {
        try {
            j = nlohmann::json::parse(*text);
            // Thrown only to reach the catch below, so valid JSON such as a bare list is reported
            // and dropped like broken text.
            if (!j.is_object()) throw nlohmann::json::type_error::create(302, "top level is not an object", nullptr);
        } catch (const nlohmann::json::exception& e) {
            Log::Error("text asset \"" + assetName + "\" is not a readable ad unit list: " + e.what());
            j = nlohmann::json::object();
        }
    }
    auto fill = [&](std::string& field, const char* key, const std::string& fallback) {
        if (!field.empty()) return;
        auto it = j.find(key);
        if (it != j.end() && it->is_string() && !it->get<std::string>().empty()) {
            field = it->get<std::string>();
        } else {
            if (it != j.end()) Log::Error("text asset \"" + assetName + "\": \"" + key + "\" must be a non-empty text");
            field = fallback;
        }
    };
    // The test unit goes first because the other four fall back to it: if all are empty and the
    // asset holds only testRewardedId "a", each of them becomes "a".
    fill(testRewardedId, "testRewardedId", FALLBACK_TEST_UNIT);
    fill(rewardedId, "rewardedId", testRewardedId);
    fill(highRewardedId, "highRewardedId", testRewardedId);
    fill(mediumRewardedId, "mediumRewardedId", testRewardedId);
    fill(lowRewardedId, "lowRewardedId", testRewardedId);
}

void AdsController::Start() {
    Weak<AdsController> self(this);
    Services::Ads().Initialize([self] {
        if (AdsController* c = Alive(self)) {
            c->adRequest = AdRequest{};
            c->RequestRewarded();
        }
    });
}

void AdsController::ShowRewarded(Action onComplete, Action onSkip) {
    if (showing_) return;  // one on screen at a time; its callbacks stay its own
    // Stored before the readiness check: if nothing is ready, RequestRewarded clears both, so
    // neither runs and only onNoVideo is raised.
    OnRewardedCompleted = std::move(onComplete);
    OnRewardedSkiped = std::move(onSkip);
    if (!IsRewardedReady()) {
        onNoVideo.Raise();
        return;
    }

    Weak<AdsController> self(this);
    // RequestRewarded returns early while showing_ is set, so this number still matches when the
    // advertisement closes.
    uint64_t serial = serial_;
    auto current = [self, serial]() -> AdsController* {
        AdsController* c = Alive(self);
        return c && c->serial_ == serial ? c : nullptr;
    };
    AdShowCallbacks cb;
    cb.onReward = [current] {
        if (AdsController* c = current()) c->isRewarded = true;
    };
    cb.onPaid = [current](int64_t, const std::string&) {
        if (AdsController* c = current()) c->isRewarded = true;
    };
    cb.onClosed = [current] {
        if (AdsController* c = current()) c->OnClosed();
    };
    cb.onFailedToShow = [current](const std::string&) {
        if (AdsController* c = current()) c->OnFailedToShow();
    };
    // Set before Show, so a service that answers at once can clear it. Set afterwards, it would
    // stay true and block later shows.
    showing_ = true;
    Services::Ads().Show(std::move(cb));
}

// Not a plain query: a false answer has also begun a new request, which drops a load still under
// way and the stored callbacks, unless an advertisement is on screen.
bool AdsController::IsRewardedReady() {
    if (rewarded && Services::Ads().IsReady()) return true;
    RequestRewarded();
    return false;
}

void AdsController::RequestRewarded() {
    // The advertisement on screen keeps its callbacks; its close asks for the next one.
    if (showing_) return;
    // Also cancels a waiting retry, whose timer compares this number before acting.
    ++serial_;
    isRewarded = false;
    OnRewardedCompleted = nullptr;
    OnRewardedSkiped = nullptr;
    rewarded.reset();
    if (isNewLoadingSystem)
        LoadUnit(HighRewardedId(), Tier::High);
    else
        LoadUnit(RewardedId(), Tier::High);
}

// Leaves serial_ alone, so the fallback tiers of one request share its number. The success
// callback copies the unit name, because the parameter is a reference and the answer may come
// later.
void AdsController::LoadUnit(const std::string& unit, Tier tier) {
    Weak<AdsController> self(this);
    uint64_t serial = serial_;
    auto current = [self, serial]() -> AdsController* {
        AdsController* c = Alive(self);
        return c && c->serial_ == serial ? c : nullptr;
    };
    Services::Ads().Load(
        unit,
        [current, unit] {
            if (AdsController* c = current()) c->AssignRewarded(unit);
        },
        [current, tier](const std::string& message) {
            if (AdsController* c = current()) c->OnLoadFailed(tier, message);
        });
}

// With the tiered system on, a request tries High, then Medium, then Low, moving on at each
// failure. When Low fails too it waits requestRewardedDelay, 15 seconds by default, and begins
// again at High. With it off, the single load is tagged High and a failure goes straight to the
// wait. Only a High failure is logged.
void AdsController::OnLoadFailed(Tier tier, const std::string& message) {
    if (tier == Tier::High) Log::Error("Failed to load rewarded: " + message);
    if (isNewLoadingSystem && tier == Tier::High) return LoadUnit(MediumRewardedId(), Tier::Medium);
    if (isNewLoadingSystem && tier == Tier::Medium) return LoadUnit(LowRewardedId(), Tier::Low);
    // Real time: the tutorial's frozen time scale must not hold back the next load. A request made
    // meanwhile (a readiness check) supersedes the retry, which must not throw its result away.
    Weak<AdsController> self(this);
    uint64_t serial = serial_;
    Tweens::DelayedCall(
        requestRewardedDelay,
        [self, serial] {
            AdsController* c = Alive(self);
            if (c && c->serial_ == serial) c->RequestRewarded();
        },
        true, this);
}

void AdsController::AssignRewarded(const std::string& unit) { rewarded = unit; }

// The order matters: showing_ must be cleared or RequestRewarded would return at once, and the
// callback must run before that request, which empties both slots and resets isRewarded.
void AdsController::OnClosed() {
    showing_ = false;
    // Decided at close: the reward or a paid report both count as watched.
    if (isRewarded)
        RunOnce(OnRewardedCompleted);
    else
        RunOnce(OnRewardedSkiped);
    RequestRewarded();
}

// Unlike a show with nothing loaded, this runs the skip callback as well as raising onNoVideo. The
// unused completion callback is dropped by the request at the end.
void AdsController::OnFailedToShow() {
    showing_ = false;
    RunOnce(OnRewardedSkiped);
    onNoVideo.Raise();
    RequestRewarded();
}

// Generates the singleton's members for this class here, where singleton_impl.h is included.
template class Singleton<AdsController>;
