/*
 * Plays a pretend advertisement through the same steps as a real one. Load only records a request;
 * ServiceTick counts its frames down and FinishLoad turns it into a loaded unit, which Show uses
 * up to start the count-down that ServiceTick ends through Close. Results go through
 * MainThreadQueue instead of being called in place, so a callback never runs inside these methods.
 * The advertisement's pause is taken in Show and must be given back once the show ends.
 */
#include "platform/services/local_ad_service.h"
#include "platform/core/app_pause.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include "platform/services/ad_overlay.h"
#include "platform/services/main_thread_queue.h"
#include "platform/services/service_system.h"
#include <cmath>

namespace eng {

namespace {
constexpr const char* CURRENCY = "USD";
constexpr int64_t VALUE_MICROS = 1000;

void TraceAd(const char* action, const std::string& unit, const std::string& message = {}) {
    Trace::Json f = {{"action", action}, {"unit", unit}};
    if (!message.empty()) f["message"] = message;
    Trace::Emit("ad", f);
}
}  // namespace

LocalAdService::LocalAdService() { ServiceSystem::Attach(this); }
LocalAdService::~LocalAdService() {
    ServiceSystem::Detach(this);
    // Destroyed in the middle of a show, the service will not reach Close, so the pause taken by
    // Show is given back here.
    if (show_ && Engine::Booted()) AppPause::Hold(PauseCause::Advertisement, false);
}

void LocalAdService::Initialize(std::function<void()> onInitialized) {
    ServiceSystem::Ensure();
    initialized_ = true;
    MainThreadQueue::Post(std::move(onInitialized));
}

void LocalAdService::Load(const std::string& adUnitId, std::function<void()> onLoaded,
                          std::function<void(const std::string& message)> onLoadFailed) {
    ServiceSystem::Ensure();
    loaded_.reset();
    // A load still waiting is replaced and its callbacks are dropped uncalled. The new one starts
    // at LOAD_FRAMES, so 3 goes to 2, 1 and 0, and the third tick finishes it.
    pending_ = PendingLoad{adUnitId, std::move(onLoaded), std::move(onLoadFailed)};
    TraceAd("load", adUnitId);
}

// The outcome is asked again here because it can change after loading: Unavailable hides a loaded
// unit without discarding it.
bool LocalAdService::IsReady() const { return loaded_.has_value() && outcome_ != AdOutcome::Unavailable; }

// Stays true after the close button is pressed until the pointer is released, so the game does not
// take the rest of that press as its own.
bool LocalAdService::OverlayShowing() const { return show_.has_value() || swallowPress_; }

void LocalAdService::FailShow(AdShowCallbacks& cb, const std::string& unit, const std::string& message) {
    TraceAd("failed", unit, message);
    if (cb.onFailedToShow) MainThreadQueue::Post([f = std::move(cb.onFailedToShow), message] { f(message); });
}

void LocalAdService::Show(AdShowCallbacks cb) {
    ServiceSystem::Ensure();
    // Checked before loaded_ is touched, so a unit loaded during a show survives the refused call.
    if (show_) return FailShow(cb, show_->unit, "an advertisement is already showing");
    if (!IsReady()) return FailShow(cb, loaded_.value_or(""), "no advertisement is loaded");
    std::string unit = *loaded_;
    loaded_.reset();  // an advertisement is shown once
    // The unit is already used up at this point, so another try needs a new Load.
    if (outcome_ == AdOutcome::Fail) return FailShow(cb, unit, "the advertisement could not be shown");

    Showing s;
    s.unit = unit;
    s.remaining = float(seconds_);
    // With 5 seconds it closes when 2.5 are left. Other outcomes keep -1, which ServiceTick takes
    // as no early close.
    if (outcome_ == AdOutcome::Skip) s.closeItselfAt = float(seconds_ / 2);
    MainThreadQueue::Post(std::move(cb.onShown));
    s.callbacks = std::move(cb);
    show_ = std::move(s);
    TraceAd("show", unit);
    // As on a phone: the full-screen advertisement takes the game away until it closes.
    AppPause::Hold(PauseCause::Advertisement, true);
}

void LocalAdService::CloseEarly() {
    if (show_) Close(false);
}

void LocalAdService::Close(bool rewarded) {
    // Needs a show in progress. It is moved out and cleared first, so the state already reads as
    // closed when the callbacks run. They are posted in the order paid, reward, closed.
    Showing s = std::move(*show_);
    show_.reset();
    AppPause::Hold(PauseCause::Advertisement, false);
    if (rewarded) {
        // The impression only counts once watched to the end.
        if (auto f = s.callbacks.onPaid) MainThreadQueue::Post([f] { f(VALUE_MICROS, CURRENCY); });
        TraceAd("reward", s.unit);
        MainThreadQueue::Post(std::move(s.callbacks.onReward));
    }
    TraceAd("closed", s.unit);
    MainThreadQueue::Post(std::move(s.callbacks.onClosed));
}

void LocalAdService::FinishLoad() {
    // The outcome is read now, not when Load was called, so a change during the waiting frames
    // still decides the result.
    PendingLoad p = std::move(*pending_);
    pending_.reset();
    if (outcome_ == AdOutcome::Unavailable) {
        std::string msg = "no advertisement available for " + p.unit;
        TraceAd("load_failed", p.unit, msg);
        if (p.onLoadFailed) MainThreadQueue::Post([f = std::move(p.onLoadFailed), msg] { f(msg); });
        return;
    }
    loaded_ = p.unit;
    TraceAd("loaded", p.unit);
    MainThreadQueue::Post(std::move(p.onLoaded));
}

void LocalAdService::ServiceTick(float realDt) {
    if (swallowPress_ && !Input::PointerHeld()) swallowPress_ = false;
    if (pending_ && --pending_->framesLeft <= 0) FinishLoad();
    if (!show_) return;
    // Tested before the time runs down, so a press on the last tick still closes without a reward.
    if (Input::PointerPressed() && AdOverlay::CloseButtonRect().Contains(Input::PointerPosition())) {
        swallowPress_ = true;
        Close(false);
        return;
    }
    show_->remaining -= realDt;
    if (show_->remaining <= 0) return Close(true);
    if (show_->closeItselfAt >= 0 && show_->remaining <= show_->closeItselfAt) Close(false);
}

void LocalAdService::ServiceRender() {
    if (show_) AdOverlay::Draw(show_->remaining);
}

void LocalAdService::SetOutcome(AdOutcome o) { outcome_ = o; }

void LocalAdService::SetSeconds(double s) {
    if (!std::isfinite(s) || s <= 0) {
        Log::Error("advertisement length must be a positive number of seconds, not " + std::to_string(s));
        return;
    }
    seconds_ = s;
}

bool LocalAdService::SetMode(const std::string& mode, double s) {
    auto o = ParseAdOutcome(mode);
    if (!o) {
        Log::Error("unknown advertisement outcome \"" + mode + "\" (complete, skip, unavailable or fail)");
        return false;
    }
    // SetSeconds is called only for its error line. Both values are checked before either is
    // stored, so a bad length leaves the outcome as it was.
    if (!std::isfinite(s) || s <= 0) {
        SetSeconds(s);
        return false;
    }
    outcome_ = *o;
    seconds_ = s;
    return true;
}

}  // namespace eng
