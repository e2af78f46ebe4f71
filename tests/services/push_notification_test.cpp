/*
 * Checks when the push reminders fire, which texts they carry and what makes them get scheduled
 * again, all against an in-memory notification service. A test picks a local time with StartAt,
 * which fixes the clock, loads the scene holding the component and runs one frame. The component
 * then schedules through the service, and the tests read the result back through the fixture's
 * pointer to that service. Fire times are compared as short local strings, so an expectation reads
 * like a calendar.
 */
#include "support/test_engine.h"
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/device_clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene_manager.h"
#include "platform/services/notification_service.h"
#include "platform/services/services.h"
#include "services/push_notification.h"

using namespace eng;

namespace {
struct FakeNotifications : NotificationService {
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> pending;
    void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                         NotificationImportance importance) override {
        channels.push_back({id, name, description, importance});
    }
    // Clearing the list lets the tests tell a replaced set from one added on top: without it, two
    // pauses would leave 28 entries instead of 14.
    void CancelAll() override { pending.clear(); }
    int Schedule(const std::string& channelId, const std::string& title, const std::string& body, int64_t fire,
                 const std::string& smallIcon, const std::string& largeIcon) override {
        // Ids count from 1 and start over after CancelAll, so they are unique only within one set.
        int id = int(pending.size()) + 1;
        pending.push_back({id, channelId, title, body, fire, smallIcon, largeIcon});
        return id;
    }
    std::vector<ScheduledNotification> Pending() const override { return pending; }
};

class PushTest : public EngineTest {
protected:
    FakeNotifications* fake = nullptr;
    PushNotification* push = nullptr;

    // The base SetUp reads seed and now when it builds the engine, so both are set before the
    // call. The service goes in after it, onto an engine that has already booted.
    void SetUp() override {
        seed = 3;
        now = nullptr;  // each test sets its own
        EngineTest::SetUp();
        auto f = std::make_unique<FakeNotifications>();
        // Services takes ownership on the next line; this raw pointer stays usable only while that
        // service remains installed.
        fake = f.get();
        Services::SetNotifications(std::move(f));
        // The builder runs when the scene loads, so push stays null until StartAt. The texts are
        // filled in before the first frame.
        SceneManager::RegisterScene("Push", [this] {
            push = GameObject::Create("PushNotification")->AddComponent<PushNotification>();
            push->weekdayTitle = {"d0", "d1", "d2"};
            push->weekdayDescribe = {"D0", "D1", "D2"};
            push->weekendTitle = {"e0", "e1"};
            push->weekendDescribe = {"E0", "E1"};
        });
    }
    // The clock must be fixed before the scene loads, since the reminders are reckoned from the
    // current time. A failed ASSERT_TRUE leaves only this helper, not the test that called it.
    void StartAt(const char* local) {
        int64_t t = 0;
        ASSERT_TRUE(DeviceClock::ParseLocal(local, t));
        DeviceClock::UseFixed(t);
        SceneManager::LoadNow("Push");
        Engine::Frame(1.0 / 60, 1.0 / 60);
    }
    static std::string Local(int64_t unix) {
        LocalDateTime d = DeviceClock::FromUnix(unix);
        // Indexed by dayOfWeek, where 0 is Sunday and 6 is Saturday.
        static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        char buf[32];
        std::snprintf(buf, sizeof buf, "%s %02d %02d:%02d", days[d.dayOfWeek], d.day, d.hour, d.minute);
        return buf;
    }
    std::vector<std::string> Fires() const {
        std::vector<std::string> r;
        for (auto& n : fake->pending) r.push_back(Local(n.fireUnixSeconds));
        return r;
    }
};

TEST_F(PushTest, APauseAtMiddayWednesdayLeavesTheWeekAheadAlternatingEveningAndMorning) {
    StartAt("2026-12-23T09:00:00");
    ASSERT_EQ(fake->channels.size(), 1u);
    EXPECT_EQ(fake->channels[0].id, "channel_id");
    EXPECT_EQ(fake->channels[0].name, "Default Channel");
    EXPECT_EQ(fake->channels[0].description, "Generic notifications");
    EXPECT_EQ(fake->channels[0].importance, NotificationImportance::High);

    int64_t t = 0;
    DeviceClock::ParseLocal("2026-12-23T12:30:00", t);
    DeviceClock::UseFixed(t);
    Engine::SendAppPause(true);
    Engine::SendAppPause(true);  // a second pause replaces the first set
    // Gaps alternate between 11 and 13 hours: 19:00 to 06:00, then 06:00 to 19:00. Fourteen
    // reminders therefore cover seven days.
    EXPECT_EQ(Fires(), (std::vector<std::string>{"Wed 23 19:00", "Thu 24 06:00", "Thu 24 19:00", "Fri 25 06:00",
                                                 "Fri 25 19:00", "Sat 26 06:00", "Sat 26 19:00", "Sun 27 06:00",
                                                 "Sun 27 19:00", "Mon 28 06:00", "Mon 28 19:00", "Tue 29 06:00",
                                                 "Tue 29 19:00", "Wed 30 06:00"}));
    // Title and body must come from the same position in their lists; a mismatched pair such as d0
    // with D1 fails.
    std::map<std::string, std::string> bodyOf = {{"d0", "D0"}, {"d1", "D1"}, {"d2", "D2"}, {"e0", "E0"}, {"e1", "E1"}};
    std::vector<std::string> weekdayOrder;
    for (auto& n : fake->pending) {
        int dow = DeviceClock::FromUnix(n.fireUnixSeconds).dayOfWeek;
        bool weekend = dow == 0 || dow == 6;
        EXPECT_EQ(n.title[0], weekend ? 'e' : 'd') << Local(n.fireUnixSeconds);
        EXPECT_EQ(n.body, bodyOf[n.title]);
        EXPECT_EQ(n.channelId, "channel_id");
        EXPECT_EQ(n.smallIcon, "icon_small");
        EXPECT_EQ(n.largeIcon, "icon_large");
        if (!weekend) weekdayOrder.push_back(n.title);
    }
    // Each text once before any repeats: the fourth weekday reminder is the first again.
    ASSERT_GE(weekdayOrder.size(), 6u);
    EXPECT_EQ(std::set<std::string>(weekdayOrder.begin(), weekdayOrder.begin() + 3).size(), 3u);
    EXPECT_EQ(weekdayOrder[3], weekdayOrder[0]);
    EXPECT_TRUE(Log::Contains("Send notification d"));
}

TEST_F(PushTest, FirstReminderFollowsTheHourOfTheStart) {
    struct Case {
        const char* now;
        const char* first;
    };
    // The limits are strict: a start at exactly 08:00 moves on to 19:00, and one at exactly 19:00
    // to 08:00 the next day.
    for (Case c : {Case{"2026-12-23T07:59:00", "Wed 23 08:00"}, Case{"2026-12-23T08:00:00", "Wed 23 19:00"},
                   Case{"2026-12-23T18:59:59", "Wed 23 19:00"}, Case{"2026-12-23T19:00:00", "Thu 24 08:00"},
                   Case{"2026-12-23T00:00:00", "Wed 23 08:00"}}) {
        int64_t t = 0;
        ASSERT_TRUE(DeviceClock::ParseLocal(c.now, t));
        EXPECT_EQ(Local(PushNotification::FirstFireTime(t)), c.first) << c.now;
    }
    // From 08:00 the reminders keep to 08:00 and 19:00.
    StartAt("2026-12-23T07:59:00");
    ASSERT_EQ(fake->pending.size(), 14u);
    EXPECT_EQ(Local(fake->pending[1].fireUnixSeconds), "Wed 23 19:00");
    EXPECT_EQ(Local(fake->pending[13].fireUnixSeconds), "Tue 29 19:00");
}

TEST_F(PushTest, AnEmptyListLeavesItsDaysWithoutRemindersAndOneWarning) {
    // Registering the name again puts this builder in place of the fixture's, leaving both weekend
    // lists unset.
    SceneManager::RegisterScene("Push", [this] {
        push = GameObject::Create("PushNotification")->AddComponent<PushNotification>();
        push->weekdayTitle = {"d0"};
        push->weekdayDescribe = {};  // shorter than its titles: an empty body, never a read past the end
    });
    StartAt("2026-12-23T12:30:00");
    EXPECT_EQ(fake->pending.size(), 10u);  // four of the fourteen fall on the weekend
    for (auto& n : fake->pending) {
        EXPECT_EQ(n.title, "d0");
        EXPECT_EQ(n.body, "");
    }
    // Four weekend slots are skipped, yet the warning is logged once per scheduling, not once per
    // slot.
    EXPECT_EQ(Log::CountContaining("no weekend reminder texts"), 1);
}

TEST_F(PushTest, TheSchedulerOutlivesSceneLoadsAndReschedulesOnQuit) {
    StartAt("2026-12-23T12:30:00");
    SceneManager::RegisterScene("Other", [] {});
    SceneManager::LoadNow("Other");
    Engine::Frame(1.0 / 60, 1.0 / 60);
    // Emptied after the second scene has run a frame, so the fourteen found below can come only
    // from the quit.
    fake->pending.clear();
    Engine::SendAppQuit();
    EXPECT_EQ(fake->pending.size(), 14u);
}
}  // namespace
