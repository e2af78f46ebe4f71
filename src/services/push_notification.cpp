/*
 * Registers the notification channel and plans fourteen reminder slots ahead, with weekday and
 * weekend texts drawn from separate shuffled lists. Start opens a batch of changes on the service
 * that stays open until WriteStart ends it, on a later frame or sooner on pause, quit or
 * destruction. startWrite_ records that open batch, holding the frame number or -1.
 * SetupNotification opens and closes a batch of its own, nested in the first when Start calls it.
 */
#include "services/push_notification.h"
#include "platform/core/time.h"

#include <cstdio>
#include <numeric>

#include "foundation/shuffler.h"
#include "platform/core/device_clock.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/services/notification_service.h"
#include "platform/services/services.h"

using namespace eng;

namespace {
constexpr int64_t HOUR = 3600;

std::string LocalText(int64_t unix) {
    LocalDateTime d = DeviceClock::FromUnix(unix);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute, d.second);
    return buf;
}

// One list's shuffled order and where it is read next.
struct Deck {
    std::vector<int> order;
    size_t at = 0;
    // Holds 0 to n-1 in shuffled order, so reading along it uses each text once before a repeat.
    // An empty list gives an empty order, which must be checked for before reading.
    explicit Deck(size_t n) : order(n) {
        std::iota(order.begin(), order.end(), 0);
        Shuffler::Shuffle(order);
    }
};

const std::string& At(const std::vector<std::string>& list, int i) {
    // Static because a reference is returned. An index past the end gives empty text, which covers
    // a describe list shorter than its title list.
    static const std::string none;
    return i >= 0 && size_t(i) < list.size() ? list[size_t(i)] : none;
}
}  // namespace

void PushNotification::OnCreate() { Object::KeepAcrossScenes(gameObject()); }

void PushNotification::Start() {
    // The channel and the schedule go to disk in one write, once the first frame is up: a start
    // shows the game before it syncs a file that every start, pause and quit writes anew.
    NotificationService& service = Services::Notifications();
    service.BeginChanges();
    RegisterChannel();
    SetupNotification();
    startWrite_ = Time::frameCount();
}

void PushNotification::Update() {
    // The strict comparison waits for a later frame: started in frame 5, it writes in frame 6 at
    // the earliest.
    if (startWrite_ >= 0 && Time::frameCount() > startWrite_) WriteStart();
}

void PushNotification::WriteStart() {
    // Several paths lead here, so the guard keeps EndChanges to one call for the BeginChanges in
    // Start.
    if (startWrite_ < 0) return;
    startWrite_ = -1;
    Services::Notifications().EndChanges();
}

void PushNotification::OnAppPause(bool paused) {
    // Rebuilding before the write lets a start batch that is still open carry the newest schedule.
    if (paused) SetupNotification();
    if (paused) WriteStart();
}

void PushNotification::OnAppQuit() {
    SetupNotification();
    WriteStart();
}

void PushNotification::OnDestroy() { WriteStart(); }

void PushNotification::RegisterChannel() {
    Services::Notifications().RegisterChannel(CHANNEL_ID, "Default Channel", "Generic notifications",
                                              NotificationImportance::High);
}

int64_t PushNotification::FirstFireTime(int64_t nowUnix) {
    LocalDateTime now = DeviceClock::FromUnix(nowUnix);
    int64_t midnight = nowUnix - (now.hour * HOUR + now.minute * 60 + now.second);
    // Hours count from local midnight, so 32 is 08:00 the next day. A reading of 07:59 gives 8,
    // 08:00 and 18:59 give 19, and 19:00 gives 32, so the result is always later than the reading.
    int64_t hours = now.hour < 8 ? 8 : now.hour <= 18 ? 19 : 32;
    return midnight + hours * HOUR;
}

void PushNotification::SetupNotification() {
    NotificationService& service = Services::Notifications();
    // One rewrite of the stored schedule for the whole set, not fifteen.
    service.BeginChanges();
    // Old reminders go first, so a rebuild replaces the set instead of adding to it.
    service.CancelAll();
    int64_t t = FirstFireTime(DeviceClock::UnixSeconds());
    Deck weekday(weekdayTitle.size()), weekend(weekendTitle.size());
    // Indexed by isWeekend, so each kind of day warns at most once per rebuild.
    bool warned[2] = {false, false};
    for (int j = 0; j < COUNT; ++j) {
        // Taken from the slot's own time, not from today, since the slots run across several days.
        int dow = DeviceClock::FromUnix(t).dayOfWeek;
        bool isWeekend = dow == 0 || dow == 6;
        Deck& deck = isWeekend ? weekend : weekday;
        if (deck.order.empty()) {
            // Nothing to say on those days: they go without a reminder.
            if (!warned[isWeekend]) Log::Warning(std::string("no ") + (isWeekend ? "weekend" : "weekday") + " reminder texts");
            warned[isWeekend] = true;
        } else {
            // When slots outnumber texts the deck starts over in the same order: with 3 texts, the
            // fourth slot repeats the first.
            if (deck.at >= deck.order.size()) deck.at = 0;
            int k = deck.order[deck.at++];
            const std::string& title = At(isWeekend ? weekendTitle : weekdayTitle, k);
            const std::string& body = At(isWeekend ? weekendDescribe : weekdayDescribe, k);
            Log::Info("Send notification " + title + " - " + body + " Time: " + LocalText(t));
            SendNotification(title, body, t);
        }
        t += j % 2 == 0 ? 11 * HOUR : 13 * HOUR;
    }
    service.EndChanges();
}

void PushNotification::SendNotification(const std::string& title, const std::string& text, int64_t date) {
    Services::Notifications().Schedule(CHANNEL_ID, title, text, date, "icon_small", "icon_large");
}
