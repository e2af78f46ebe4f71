#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Android's scale: 0 none, 1 min, 2 low, 3 default, 4 high.
enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id, name, description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct ScheduledNotification {
    int id = 0;
    std::string channelId, title, body;
    int64_t fireUnixSeconds = 0;
    std::string smallIcon, largeIcon;
};

// Local notifications scheduled by the application.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                                 NotificationImportance importance) = 0;
    virtual void CancelAll() = 0;
    // Returns the notification's id.
    virtual int Schedule(const std::string& channelId, const std::string& title, const std::string& body,
                         int64_t fireUnixSeconds, const std::string& smallIcon, const std::string& largeIcon) = 0;
    virtual std::vector<ScheduledNotification> Pending() const = 0;
    // Changes between these two are kept as one: a service that stores its schedule writes once.
    virtual void BeginChanges() {}
    virtual void EndChanges() {}
};

}  // namespace eng
