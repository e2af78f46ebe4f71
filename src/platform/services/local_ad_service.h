#pragma once
#include "platform/services/ad_outcome.h"
#include "platform/services/ad_service.h"
#include "platform/services/service_frame_client.h"
#include <optional>
#include <string>

namespace eng {

// Advertisements played by the game itself: a load takes a few frames, a show is a full-screen
// count-down (real time) with a close button; the outcome can be set for trying each path.
class LocalAdService : public AdService, public ServiceFrameClient {
public:
    static constexpr int LOAD_FRAMES = 3;
    static constexpr double DEFAULT_SECONDS = 5;

    LocalAdService();
    ~LocalAdService() override;

    void Initialize(std::function<void()> onInitialized) override;
    void Load(const std::string& adUnitId, std::function<void()> onLoaded,
              std::function<void(const std::string& message)> onLoadFailed) override;
    bool IsReady() const override;
    void Show(AdShowCallbacks callbacks) override;
    bool OverlayShowing() const override;

    void SetOutcome(AdOutcome o);
    AdOutcome outcome() const { return outcome_; }
    void SetSeconds(double s);  // length of a shown advertisement
    double seconds() const { return seconds_; }
    // "complete", "skip", "unavailable" or "fail" and the length; a bad value is an error line
    // and changes nothing.
    bool SetMode(const std::string& mode, double seconds);

    bool initialized() const { return initialized_; }
    bool showing() const { return show_.has_value(); }
    float secondsLeft() const { return show_ ? show_->remaining : 0.f; }
    // Closes the showing advertisement now, as the close button does.
    void CloseEarly();

    void ServiceTick(float realDt) override;
    void ServiceRender() override;

private:
    struct PendingLoad {
        std::string unit;
        std::function<void()> onLoaded;
        std::function<void(const std::string&)> onLoadFailed;
        int framesLeft = LOAD_FRAMES;
    };
    struct Showing {
        std::string unit;
        AdShowCallbacks callbacks;
        float remaining = 0;
        float closeItselfAt = -1;  // seconds left when a skipping advertisement closes
    };
    void FinishLoad();
    void Close(bool rewarded);
    void FailShow(AdShowCallbacks& cb, const std::string& unit, const std::string& message);

    AdOutcome outcome_ = AdOutcome::Complete;
    double seconds_ = DEFAULT_SECONDS;
    bool initialized_ = false;
    std::optional<PendingLoad> pending_;
    std::optional<std::string> loaded_;
    std::optional<Showing> show_;
    bool swallowPress_ = false;  // the press that closed the overlay is not the game's
};

}  // namespace eng
