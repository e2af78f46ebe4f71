#pragma once
#include <memory>

namespace eng {

class AdService;
class AnalyticsService;
class RemoteConfigService;
class NotificationService;
class LocalAdService;

// Where the game reaches the outside services: the local implementations unless a test (or a
// platform build) puts others in their place.
class Services {
public:
    static AdService& Ads();
    static AnalyticsService& Analytics();
    static RemoteConfigService& RemoteConfig();
    static NotificationService& Notifications();
    // The local advertisements, whose outcome the runner and the script set.
    static LocalAdService& LocalAds();

    // nullptr puts the local implementation back.
    static void SetAds(std::unique_ptr<AdService> s);
    static void SetAnalytics(std::unique_ptr<AnalyticsService> s);
    static void SetRemoteConfig(std::unique_ptr<RemoteConfigService> s);
    static void SetNotifications(std::unique_ptr<NotificationService> s);

    // Fresh local implementations and an empty callback queue (between tests).
    static void Reset();
};

}  // namespace eng
