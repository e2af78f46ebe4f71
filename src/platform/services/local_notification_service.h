#pragma once
#include "platform/services/notification_service.h"

namespace eng {

// Keeps the channels and the pending set in notifications.json in the data folder, rewritten
// atomically on every change, so a later start sees what was scheduled.
class LocalNotificationService : public NotificationService {
public:
    static constexpr const char* FILE_NAME = "notifications.json";
    // What a stored schedule may hold: far past real use, far from overflow.
    static constexpr int64_t MAX_FIRE = 1'000'000'000'000;
    static constexpr int64_t MAX_ID = 1'000'000'000;
    // Empty: the application's data folder, read at first use.
    explicit LocalNotificationService(std::string dataDir = {});

    void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                         NotificationImportance importance) override;
    void CancelAll() override;
    int Schedule(const std::string& channelId, const std::string& title, const std::string& body,
                 int64_t fireUnixSeconds, const std::string& smallIcon, const std::string& largeIcon) override;
    std::vector<ScheduledNotification> Pending() const override;
    void BeginChanges() override;
    void EndChanges() override;
    std::vector<NotificationChannel> Channels() const;
    std::string path() const;

private:
    void EnsureLoaded() const;
    void Save();
    std::string dataDir_;
    mutable bool loaded_ = false;
    mutable std::vector<NotificationChannel> channels_;
    mutable std::vector<ScheduledNotification> pending_;
    mutable int nextId_ = 1;
    bool failedReported_ = false;
    int changesOpen_ = 0;
    bool unsaved_ = false;
    mutable bool locked_ = false;  // the file holds what could not be read nor kept aside
};

}  // namespace eng
