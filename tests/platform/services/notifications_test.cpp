#include "platform/core/device_clock.h"
#include "platform/services/haptics.h"
#include "platform/services/local_notification_service.h"
#include "platform/services/url.h"
#include "services_fixture.h"
#include <fstream>

namespace {
using NotificationsTest = ServicesTest;

void ScheduleTwo(NotificationService& n, int64_t at) {
    n.RegisterChannel("channel_id", "Default Channel", "Generic notifications", NotificationImportance::High);
    n.CancelAll();
    n.Schedule("channel_id", "Morning", "Come back", at, "icon_small", "icon_large");
    n.Schedule("channel_id", "Evening", "Ünïcode \"quoted\"", at + 11 * 3600, "icon_small", "icon_large");
}
}  // namespace

TEST_F(NotificationsTest, ScheduleIsWrittenAndReadBackByASecondInstance) {
    int64_t at = 0;
    ASSERT_TRUE(DeviceClock::ParseLocal("2026-12-23T19:00:00", at));
    {
        LocalNotificationService first;
        ScheduleTwo(first, at);
        ScheduleTwo(first, at + 60);  // a rebuild leaves only its own set
        EXPECT_EQ(first.Pending().size(), 2u);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "notifications.json.tmp"));

    LocalNotificationService second;
    auto pending = second.Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].title, "Morning");
    EXPECT_EQ(pending[0].body, "Come back");
    EXPECT_EQ(pending[0].fireUnixSeconds, at + 60);
    EXPECT_EQ(pending[0].channelId, "channel_id");
    EXPECT_EQ(pending[0].smallIcon, "icon_small");
    EXPECT_EQ(pending[0].largeIcon, "icon_large");
    EXPECT_EQ(pending[1].body, "Ünïcode \"quoted\"");
    EXPECT_EQ(pending[1].fireUnixSeconds, at + 60 + 11 * 3600);
    EXPECT_NE(pending[0].id, pending[1].id);
    ASSERT_EQ(second.Channels().size(), 1u);
    EXPECT_EQ(second.Channels()[0].importance, NotificationImportance::High);

    int next = second.Schedule("channel_id", "Third", "", at, "", "");
    EXPECT_GT(next, pending[1].id) << "ids stay unique across starts";

    auto ev = Trace::Events("notification");
    ASSERT_EQ(Actions("notification"),
              (std::vector<std::string>{"cancel_all", "schedule", "schedule", "cancel_all", "schedule", "schedule", "schedule"}));
    EXPECT_EQ(ev[1].value("title", ""), "Morning");
    EXPECT_EQ(ev[1].value("body", ""), "Come back");
    EXPECT_EQ(ev[1].value("fire", ""), "2026-12-23T19:00:00");
}

TEST_F(NotificationsTest, UnreadableScheduleIsSetAsideNotOverwritten) {
    std::ofstream(dir / "notifications.json") << "{ not json";
    LocalNotificationService n;
    EXPECT_TRUE(n.Pending().empty());
    EXPECT_TRUE(Log::Contains("notifications.json"));
    n.Schedule("channel_id", "t", "b", 100, "", "");
    std::ifstream aside(dir / "notifications.json.unreadable");
    std::string kept((std::istreambuf_iterator<char>(aside)), {});
    EXPECT_EQ(kept, "{ not json");
    EXPECT_EQ(LocalNotificationService().Pending().size(), 1u);
}

TEST_F(NotificationsTest, HapticsAndUrlAreTracedAndNeverOpenAnythingHeadless) {
    Application::headless = true;
    Haptics::Vibrate(40);
    Url::Open("https://example.org/app?id=1&x=$(touch nope)");
    auto h = Trace::Events("haptic");
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].value("ms", 0), 40);
    auto u = Trace::Events("url");
    ASSERT_EQ(u.size(), 1u);
    EXPECT_EQ(u[0].value("url", ""), "https://example.org/app?id=1&x=$(touch nope)");
}
