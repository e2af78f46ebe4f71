#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "foundation/singleton.h"
#include "platform/core/notification.h"

// Keeps one rewarded advertisement loaded and shows it when the player asks for one.
class AdsController : public Singleton<AdsController> {
public:
    using Action = std::function<void()>;
    // The local service takes no targeting options; present once the service has started.
    struct AdRequest {};

    // The player asked for an advertisement and none could be shown (none loaded, or it failed
    // to show); the interface says so. Nothing else changes: no callback runs.
    static inline eng::Notification<> onNoVideo;

    // Text asset holding the ad units; missing keys (or a missing asset) keep the test unit.
    static constexpr const char* AD_UNITS_ASSET = "AdUnits";

    std::string testRewardedId;  // the service's published test unit for rewarded ads
    std::string rewardedId;
    std::string highRewardedId;
    std::string mediumRewardedId;
    std::string lowRewardedId;
    bool isNewLoadingSystem = false;
    float requestRewardedDelay = 15;
    bool isTestAds = true;

    std::optional<AdRequest> adRequest;
    std::optional<std::string> rewarded;  // the unit of the loaded advertisement
    Action OnRewardedCompleted;
    Action OnRewardedSkiped;
    bool isRewarded = false;

    const std::string& RewardedId() const { return isTestAds ? testRewardedId : rewardedId; }
    const std::string& HighRewardedId() const { return isTestAds ? testRewardedId : highRewardedId; }
    const std::string& MediumRewardedId() const { return isTestAds ? testRewardedId : mediumRewardedId; }
    const std::string& LowRewardedId() const { return isTestAds ? testRewardedId : lowRewardedId; }

    void ShowRewarded(Action onComplete, Action onSkip);
    bool IsRewardedReady();
    void RequestRewarded();
    // Fills every empty unit from the text asset, falling back to the test unit.
    void LoadAdUnits(const std::string& assetName = AD_UNITS_ASSET);

    void OnCreate() override;
    void Start() override;

private:
    enum class Tier { High, Medium, Low };
    void LoadUnit(const std::string& unit, Tier tier);
    void OnLoadFailed(Tier tier, const std::string& message);
    void AssignRewarded(const std::string& unit);
    void OnClosed();
    void OnFailedToShow();

    // Bumped by every request, so answers meant for an older load or show are dropped.
    uint64_t serial_ = 0;
    bool showing_ = false;  // between Show and its close or failure
};
