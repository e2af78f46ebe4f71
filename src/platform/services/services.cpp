/*
 * Holds one instance of each outside service in a shared Slots object and hands out references to
 * them. A getter that finds its slot empty builds the local implementation there, so a slot set to
 * null is refilled on the next request. Advertisements differ: a replacement sits beside the local
 * object rather than in its slot. A returned reference lasts only until a setter or Reset destroys
 * the object behind it.
 */
#include "platform/services/services.h"
#include "platform/core/engine_context.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/local_analytics_service.h"
#include "platform/services/local_notification_service.h"
#include "platform/services/local_remote_config_service.h"
#include "platform/services/main_thread_queue.h"

namespace eng {

namespace {
// The destructor body runs before the members are destroyed, so waiting callbacks are discarded
// while the services still exist.
struct Slots {
    ~Slots() { MainThreadQueue::Clear(); }  // nothing posted for this run's services runs in the next
    std::unique_ptr<LocalAdService> localAds;
    std::unique_ptr<AdService> ads;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<RemoteConfigService> remoteConfig;
    std::unique_ptr<NotificationService> notifications;
};
const EngineContext::Slot<Slots> slots;
Slots& S() { return slots.Get(); }
}  // namespace

LocalAdService& Services::LocalAds() {
    auto& s = S();
    if (!s.localAds) s.localAds = std::make_unique<LocalAdService>();
    return *s.localAds;
}

AdService& Services::Ads() {
    auto& s = S();
    // A replacement wins here, while LocalAds() keeps returning the local object even with a
    // replacement in place.
    if (s.ads) return *s.ads;
    return LocalAds();
}

AnalyticsService& Services::Analytics() {
    auto& s = S();
    if (!s.analytics) s.analytics = std::make_unique<LocalAnalyticsService>();
    return *s.analytics;
}

RemoteConfigService& Services::RemoteConfig() {
    auto& s = S();
    if (!s.remoteConfig) s.remoteConfig = std::make_unique<LocalRemoteConfigService>();
    return *s.remoteConfig;
}

NotificationService& Services::Notifications() {
    auto& s = S();
    if (!s.notifications) s.notifications = std::make_unique<LocalNotificationService>();
    return *s.notifications;
}

void Services::SetAds(std::unique_ptr<AdService> svc) { S().ads = std::move(svc); }
void Services::SetAnalytics(std::unique_ptr<AnalyticsService> svc) { S().analytics = std::move(svc); }
void Services::SetRemoteConfig(std::unique_ptr<RemoteConfigService> svc) { S().remoteConfig = std::move(svc); }
void Services::SetNotifications(std::unique_ptr<NotificationService> svc) { S().notifications = std::move(svc); }

void Services::Reset() {
    auto& s = S();
    // Emptied first, so no callback posted by the old services is left to run after they are
    // destroyed.
    MainThreadQueue::Clear();
    s.localAds.reset();
    s.ads.reset();
    s.analytics.reset();
    s.remoteConfig.reset();
    s.notifications.reset();
}

}  // namespace eng
