/*
 * Keeps notification channels and scheduled entries in memory, backed by one JSON file. Methods
 * that read or change the lists call EnsureLoaded first, which reads the file once; changes then
 * go through Save, which rewrites the whole file. BeginChanges and EndChanges bracket several
 * changes into one write. When the file could be neither used nor copied aside, locked_ stops
 * saving and the lists live in memory only.
 */
#include "platform/services/local_notification_service.h"
#include "platform/core/atomic_file.h"
#include "platform/core/json_file.h"
#include "platform/core/application.h"
#include "platform/core/device_clock.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include <algorithm>
#include <optional>
#include <cstdio>

namespace eng {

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
    std::string dir = dataDir_.empty() ? Application::dataFolder() : dataDir_;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir + FILE_NAME;
}

// Const, with mutable fields behind it, because a plain query such as Pending may be the first
// use. The flag is set before reading, so a failed read is not tried again and the lists start
// empty.
void LocalNotificationService::EnsureLoaded() const {
    if (loaded_) return;
    loaded_ = true;
    JsonFile file(path(), "notification schedule");
    nlohmann::json j;
    JsonFile::State state = file.Read(j);
    // A locked file must not be overwritten, so this turns off every later Save.
    locked_ = state == JsonFile::State::Locked;
    if (state != JsonFile::State::Read) return;

    // What does not fit is left out, and the file is kept aside before the next save drops it.
    std::string unusable;
    // Only the first problem is kept; it becomes the reason given to KeepCopy.
    auto bad = [&](const std::string& why) {
        if (unusable.empty()) unusable = why;
    };
    // A missing text is simply empty. One of the wrong type is empty too, but marks the file as
    // holding something unusable.
    auto str = [&](const nlohmann::json& o, const char* k) {
        auto it = o.find(k);
        if (it == o.end()) return std::string();
        if (it->is_string()) return it->get<std::string>();
        bad(std::string("\"") + k + "\" is not a string");
        return std::string();
    };
    // Whole numbers within lo..hi, so that ids can be counted on and times added to.
    auto whole = [&](const nlohmann::json& o, const char* k, int64_t lo, int64_t hi, int64_t fallback, bool needed) {
        auto it = o.find(k);
        if (it == o.end() && !needed) return std::optional<int64_t>(fallback);
        // The unsigned test comes first because a huge number would wrap when read as signed:
        // 18446744073709551615 would become -1, which lies within the range allowed for "fire". A
        // number written as 3.0 is refused as well, since it is not stored as an integer.
        if (it != o.end() && it->is_number_integer() && !(it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(hi))) {
            int64_t v = it->get<int64_t>();
            if (v >= lo && v <= hi) return std::optional<int64_t>(v);
        }
        bad(std::string("\"") + k + "\" is not a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
        return std::optional<int64_t>();
    };
    // A list of the wrong type is only noted here; the loops below pass over it.
    for (const char* list : {"channels", "pending"}) {
        auto it = j.find(list);
        if (it != j.end() && !it->is_array()) bad(std::string("\"") + list + "\" is not a list");
    }
    if (auto c = j.find("channels"); c != j.end() && c->is_array())
        for (auto& o : *c) {
            if (!o.is_object()) {
                bad("a channel is not an object");
                continue;
            }
            // A missing importance counts as 3, but one outside 0 to 4 drops the whole channel.
            auto imp = whole(o, "importance", 0, 4, 3, false);
            if (!imp) continue;
            NotificationChannel ch{str(o, "id"), str(o, "name"), str(o, "description")};
            ch.importance = NotificationImportance(*imp);
            channels_.push_back(std::move(ch));
        }
    if (auto pe = j.find("pending"); pe != j.end() && pe->is_array())
        for (auto& o : *pe) {
            if (!o.is_object()) {
                bad("an entry is not an object");
                continue;
            }
            // The time is required, while a missing id becomes 0. Either one being out of range
            // drops the entry.
            auto fire = whole(o, "fire", -MAX_FIRE, MAX_FIRE, 0, true);
            auto id = whole(o, "id", 0, MAX_ID, 0, false);
            if (!fire || !id) continue;
            ScheduledNotification n;
            n.id = int(*id);
            n.channelId = str(o, "channel");
            n.title = str(o, "title");
            n.body = str(o, "body");
            n.fireUnixSeconds = *fire;
            n.smallIcon = str(o, "smallIcon");
            n.largeIcon = str(o, "largeIcon");
            // New ids go on above the highest one kept: stored ids 4 and 7 make the next one 8.
            // MAX_ID leaves room for the added 1 in an int.
            nextId_ = std::max(nextId_, n.id + 1);
            pending_.push_back(std::move(n));
        }
    // Without a copy, the next save would lose the parts left out above, so saving is turned off.
    // The entries that did fit stay usable in memory.
    if (!unusable.empty() && !file.KeepCopy(unusable)) locked_ = true;
}

// Calls may nest; only the EndChanges that matches the outermost one writes.
void LocalNotificationService::BeginChanges() { ++changesOpen_; }

void LocalNotificationService::EndChanges() {
    // An EndChanges without a matching begin does nothing, and a bracket in which nothing asked
    // for a save writes nothing.
    if (changesOpen_ > 0 && --changesOpen_ == 0 && unsaved_) Save();
}

void LocalNotificationService::Save() {
    if (locked_ || !Application::dataWritable()) return;  // said once, when read or when the folder was locked
    // Inside a bracket this only marks the work as due. CancelAll and two Schedule calls between
    // begin and end give one write instead of three. Outside, it clears the mark and goes on to
    // write.
    unsaved_ = changesOpen_ > 0;
    if (unsaved_) return;  // written once the changes are all made
    Json j = Json::object();
    j["channels"] = Json::array();
    for (auto& c : channels_)
        j["channels"].push_back({{"id", c.id}, {"name", c.name}, {"description", c.description},
                                 {"importance", int(c.importance)}});
    j["pending"] = Json::array();
    // "fireLocal" is there for people reading the file; loading takes the time from "fire" alone.
    for (auto& n : pending_)
        j["pending"].push_back({{"id", n.id}, {"channel", n.channelId}, {"title", n.title}, {"body", n.body},
                                {"fire", n.fireUnixSeconds}, {"fireLocal", LocalText(n.fireUnixSeconds)},
                                {"smallIcon", n.smallIcon}, {"largeIcon", n.largeIcon}});
    std::string error;
    // After a failure the lists stay as they are, and the next change tries again with everything.
    // The error is logged once until a write succeeds.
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
        // Registering an identical channel again costs no write. A changed one is replaced in
        // place and keeps its position.
        if (it->name == name && it->description == description && it->importance == importance) return;
        *it = ch;
    } else {
        channels_.push_back(ch);
    }
    Save();
}

void LocalNotificationService::CancelAll() {
    EnsureLoaded();
    // nextId_ is left alone, so ids of cancelled entries are not handed out again while this
    // object lives.
    pending_.clear();
    Trace::Emit("notification", {{"action", "cancel_all"}});
    Save();
}

int LocalNotificationService::Schedule(const std::string& channelId, const std::string& title, const std::string& body,
                                       int64_t fireUnixSeconds, const std::string& smallIcon,
                                       const std::string& largeIcon) {
    EnsureLoaded();
    // An unknown channel only earns a warning; the entry is still scheduled and saved.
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

}  // namespace eng
