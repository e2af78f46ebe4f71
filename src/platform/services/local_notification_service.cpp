#include "platform/services/local_notification_service.h"
#include "platform/core/atomic_file.h"
#include "platform/core/json_file.h"
#include "platform/core/application.h"
#include "platform/core/device_clock.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include <algorithm>
#include <cstdio>

namespace {
using Json = nlohmann::ordered_json;

std::string LocalText(int64_t unix) {
    LocalDateTime d = DeviceClock::FromUnix(unix);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute, d.second);
    return buf;
}
}  // namespace

LocalNotificationService::LocalNotificationService(std::string dataDir) : dataDir_(std::move(dataDir)) {}

std::string LocalNotificationService::path() const {
    std::string dir = dataDir_.empty() ? Application::persistentDataPath : dataDir_;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir + FILE_NAME;
}

void LocalNotificationService::EnsureLoaded() const {
    if (loaded_) return;
    loaded_ = true;
    std::string p = path();
    nlohmann::json j;
    if (!JsonFile::ReadObject(p, "notification schedule", j)) return;
    auto str = [](const nlohmann::json& o, const char* k) {
        auto it = o.find(k);
        return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    auto integer = [](const nlohmann::json& o, const char* k, int64_t fallback) {
        auto it = o.find(k);
        return it != o.end() && it->is_number_integer() ? it->get<int64_t>() : fallback;
    };
    if (auto c = j.find("channels"); c != j.end() && c->is_array())
        for (auto& o : *c) {
            if (!o.is_object()) continue;
            NotificationChannel ch{str(o, "id"), str(o, "name"), str(o, "description")};
            int imp = int(integer(o, "importance", 3));
            ch.importance = NotificationImportance(std::clamp(imp, 0, 4));
            channels_.push_back(std::move(ch));
        }
    if (auto pe = j.find("pending"); pe != j.end() && pe->is_array())
        for (auto& o : *pe) {
            if (!o.is_object() || !o.contains("fire") || !o["fire"].is_number_integer()) {
                Log::Warning("notification schedule " + p + ": an entry without a fire time was ignored");
                continue;
            }
            ScheduledNotification n;
            n.id = int(integer(o, "id", 0));
            n.channelId = str(o, "channel");
            n.title = str(o, "title");
            n.body = str(o, "body");
            n.fireUnixSeconds = o["fire"].get<int64_t>();
            n.smallIcon = str(o, "smallIcon");
            n.largeIcon = str(o, "largeIcon");
            nextId_ = std::max(nextId_, n.id + 1);
            pending_.push_back(std::move(n));
        }
}

void LocalNotificationService::Save() {
    Json j = Json::object();
    j["channels"] = Json::array();
    for (auto& c : channels_)
        j["channels"].push_back({{"id", c.id}, {"name", c.name}, {"description", c.description},
                                 {"importance", int(c.importance)}});
    j["pending"] = Json::array();
    for (auto& n : pending_)
        j["pending"].push_back({{"id", n.id}, {"channel", n.channelId}, {"title", n.title}, {"body", n.body},
                                {"fire", n.fireUnixSeconds}, {"fireLocal", LocalText(n.fireUnixSeconds)},
                                {"smallIcon", n.smallIcon}, {"largeIcon", n.largeIcon}});
    std::string error;
    if (!AtomicFile::Write(path(), j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n", error)) {
        if (!failedReported_) Log::Error("cannot save the notification schedule (" + error + "); keeping it in memory");
        failedReported_ = true;
        return;
    }
    failedReported_ = false;
}

void LocalNotificationService::RegisterChannel(const std::string& id, const std::string& name,
                                               const std::string& description, NotificationImportance importance) {
    EnsureLoaded();
    NotificationChannel ch{id, name, description, importance};
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](auto& c) { return c.id == id; });
    if (it != channels_.end()) {
        if (it->name == name && it->description == description && it->importance == importance) return;
        *it = ch;
    } else {
        channels_.push_back(ch);
    }
    Save();
}

void LocalNotificationService::CancelAll() {
    EnsureLoaded();
    pending_.clear();
    Trace::Emit("notification", {{"action", "cancel_all"}});
    Save();
}

int LocalNotificationService::Schedule(const std::string& channelId, const std::string& title, const std::string& body,
                                       int64_t fireUnixSeconds, const std::string& smallIcon,
                                       const std::string& largeIcon) {
    EnsureLoaded();
    if (std::none_of(channels_.begin(), channels_.end(), [&](auto& c) { return c.id == channelId; }))
        Log::Warning("notification \"" + title + "\" scheduled on unregistered channel \"" + channelId + "\"");
    ScheduledNotification n{nextId_++, channelId, title, body, fireUnixSeconds, smallIcon, largeIcon};
    pending_.push_back(n);
    Trace::Emit("notification",
                {{"action", "schedule"}, {"title", title}, {"body", body}, {"fire", LocalText(fireUnixSeconds)}});
    Save();
    return n.id;
}

std::vector<ScheduledNotification> LocalNotificationService::Pending() const {
    EnsureLoaded();
    return pending_;
}

std::vector<NotificationChannel> LocalNotificationService::Channels() const {
    EnsureLoaded();
    return channels_;
}
