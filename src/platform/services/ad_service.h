#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace eng {

// What a shown advertisement reports. Any of them may be absent.
struct AdShowCallbacks {
    std::function<void()> onShown;
    std::function<void()> onReward;  // the viewer earned the reward
    std::function<void()> onClosed;
    std::function<void(const std::string& message)> onFailedToShow;
    // Revenue for the impression, in millionths of `currency`.
    std::function<void(int64_t valueMicros, const std::string& currency)> onPaid;
};

// Rewarded advertisements: one advertisement loaded at a time, shown on request. Every callback
// runs on the main thread, during a frame.
class AdService {
public:
    virtual ~AdService() = default;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    // Replaces whatever was loaded before.
    virtual void Load(const std::string& adUnitId, std::function<void()> onLoaded,
                      std::function<void(const std::string& message)> onLoadFailed) = 0;
    // A loaded advertisement that can be shown now.
    virtual bool IsReady() const = 0;
    // Shows the loaded advertisement; without one, onFailedToShow reports why.
    virtual void Show(AdShowCallbacks callbacks) = 0;
    // The advertisement covers the screen: the game should ignore the pointer meanwhile.
    virtual bool OverlayShowing() const = 0;
};

}  // namespace eng
