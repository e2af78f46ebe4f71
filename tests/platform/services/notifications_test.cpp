/*
 * Exercises the local notification schedule, which is stored as JSON in the data folder, and the
 * trace events of haptics and links. Persistence is checked by constructing another
 * LocalNotificationService on the same folder, so the file is what carries the schedule from one
 * instance to the next. Unusable files must survive unchanged while scheduling goes on, and
 * changes grouped between BeginChanges and EndChanges must reach the file together.
 */
#include "platform/core/device_clock.h"
#include "platform/services/haptics.h"
#include "platform/services/local_notification_service.h"
#include "platform/services/url.h"
#include "services_fixture.h"
#include <fstream>
#include <sstream>

using namespace eng;

namespace {
using NotificationsTest = ServicesTest;

// Rebuilds a schedule from nothing: register the channel, cancel what is pending, then add two
// entries. Because of the cancel, calling it twice leaves two entries and not four. The time is in
// Unix seconds.
void ScheduleTwo(NotificationService& n, int64_t at) {
    n.RegisterChannel("channel_id", "Default Channel", "Generic notifications", NotificationImportance::High);
    n.CancelAll();
    n.Schedule("channel_id", "Morning", "Come back", at, "icon_small", "icon_large");
    // Eleven hours are 39600 seconds. The accented letters and the quotes in the body have to
    // survive the trip through JSON in both directions.
    n.Schedule("channel_id", "Evening", "Ünïcode \"quoted\"", at + 11 * 3600, "icon_small", "icon_large");
}
}  // namespace

TEST_F(NotificationsTest, ScheduleIsWrittenAndReadBackByASecondInstance) {
    int64_t at = 0;
    // The text is read as local time and the trace is expected to show the same text again, so the
    // test does not depend on the machine's time zone.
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
    // The same channel id was registered twice and still gives one channel.
    ASSERT_EQ(second.Channels().size(), 1u);
    EXPECT_EQ(second.Channels()[0].importance, NotificationImportance::High);

    int next = second.Schedule("channel_id", "Third", "", at, "", "");
    // The highest loaded id comes from the file, so numbering has to carry on from the stored
    // entries and not start over.
    EXPECT_GT(next, pending[1].id) << "ids stay unique across starts";

    auto ev = Trace::Events("notification");
    // Registering a channel adds no action here. Event 1 is Morning from the first rebuild, which
    // is why its fire time below lacks the extra 60 seconds.
    ASSERT_EQ(Actions("notification"),
              (std::vector<std::string>{"cancel_all", "schedule", "schedule", "cancel_all", "schedule", "schedule", "schedule"}));
    EXPECT_EQ(ev[1].value("title", ""), "Morning");
    EXPECT_EQ(ev[1].value("body", ""), "Come back");
    EXPECT_EQ(ev[1].value("fire", ""), "2026-12-23T19:00:00");
}

// The same bad files as the store: what cannot be used is kept byte for byte (aside, or left in
// place and never written over), with one error line, and scheduling goes on.
TEST_F(NotificationsTest, ScheduleFileThatCannotBeUsedIsKeptByteForByte) {
    namespace fs = std::filesystem;
    // Returns the whole content as text. A missing file gives an empty string, which matches none
    // of the expected contents, so a lost file fails the comparison.
    auto slurp = [](const fs::path& f) { return (std::stringstream() << std::ifstream(f).rdbuf()).str(); };
    const std::string entry = R"({"id":3,"channel":"c","title":"Kept","body":"b","fire":100})";
    struct Case {
        const char* name;
        std::string text;         // the file's bytes; empty: a folder stands in its place
        bool takeEveryName;       // every set-aside name already used
        const char* keptAs;       // where the bytes are afterwards
        size_t pendingRead;       // entries read back from it
        // False where the old bytes could not be moved out of the way, since a save would then
        // write over them.
        bool saves;               // whether scheduling may write the file
    } cases[] = {
        {"not JSON", "{ not json", false, "notifications.json.unreadable", 0, true},
        {"an array", "[1]", false, "notifications.json.unreadable", 0, true},
        {"number past the double range", R"({"pending":[{"fire":1e400}]})", false, "notifications.json.unreadable", 0, true},
        {"entry without a fire time", "{\"pending\":[" + entry + R"(,{"id":4,"title":"x"}]})", false,
         "notifications.json.unreadable", 1, true},
        {"id at the 32-bit maximum", R"({"pending":[{"id":2147483647,"fire":5}]})", false,
         "notifications.json.unreadable", 0, true},
        {"importance out of range", R"({"channels":[{"id":"c","importance":99}]})", false,
         "notifications.json.unreadable", 0, true},
        {"cannot be read", "", false, "notifications.json/inside", 0, false},
        {"every set-aside name taken", "{ not json", true, "notifications.json", 0, false},
        {"entry unusable and every name taken", "{\"pending\":[" + entry + R"(,{"fire":"soon"}]})", true,
         "notifications.json", 1, false},
    };
    // For the entry without a fire time: the sound entry is read (1), the file is set aside whole,
    // two more are scheduled (3), and a new instance reads 3 from the fresh file. With every name
    // taken the count in memory is worked out the same way, but the original file stays as it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::path file = dir / "notifications.json";
        // A folder in the file's place cannot be read as a file. The file inside it shows
        // afterwards that the folder was neither removed nor replaced.
        if (c.text.empty()) {
            fs::create_directories(file);
            std::ofstream(file / "inside") << "kept";
        } else {
            std::ofstream(file) << c.text;
        }
        // Uses up 1000 names: the plain one for 0, then the suffixes .1 to .999.
        if (c.takeEveryName)
            for (int n = 0; n < 1000; ++n)
                std::ofstream(dir / (n ? "notifications.json.unreadable." + std::to_string(n) : "notifications.json.unreadable")) << "old";
        const std::string before = c.text.empty() ? "kept" : c.text;
        int errors = Log::ErrorCount();
        {
            LocalNotificationService n;
            EXPECT_EQ(n.Pending().size(), c.pendingRead);
            n.Schedule("c", "t", "b", 100, "", "");
            n.Schedule("c", "t2", "b", 200, "", "");
            EXPECT_EQ(n.Pending().size(), c.pendingRead + 2) << "scheduling goes on in memory";
        }
        // One error line covers the load and both Schedule calls, even in the rows where neither
        // call can be saved.
        EXPECT_EQ(Log::ErrorCount(), errors + 1);
        EXPECT_EQ(slurp(dir / c.keptAs), before);
        if (c.saves) {
            EXPECT_EQ(LocalNotificationService().Pending().size(), c.pendingRead + 2);
        }
        if (c.takeEveryName) {
            // The last name in the series still holds its old text, so no earlier set-aside file
            // was given up to make room.
            EXPECT_EQ(slurp(dir / "notifications.json.unreadable.999"), "old");
        }
    }
}

TEST_F(NotificationsTest, HapticsAndUrlAreTracedAndNeverOpenAnythingHeadless) {
    // Has to be set before the two calls, which then leave nothing but their trace events.
    Application::SetHeadless(true);
    Haptics::Vibrate(40);
    // The & and $( ) mean something to a shell; the trace has to show the address unchanged, as
    // plain text.
    Url::Open("https://example.org/app?id=1&x=$(touch nope)");
    auto h = Trace::Events("haptic");
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].value("ms", 0), 40);
    auto u = Trace::Events("url");
    ASSERT_EQ(u.size(), 1u);
    EXPECT_EQ(u[0].value("url", ""), "https://example.org/app?id=1&x=$(touch nope)");
}

TEST_F(NotificationsTest, ChangesKeptAsOneAreWrittenOnceTheyAreAllMade) {
    int64_t at = 0;
    ASSERT_TRUE(DeviceClock::ParseLocal("2026-12-23T19:00:00", at));
    LocalNotificationService svc;
    ScheduleTwo(svc, at);
    svc.BeginChanges();
    svc.CancelAll();
    svc.Schedule("channel_id", "Later", "Batched", at + 60, "icon_small", "icon_large");
    // Until the changes end, the stored schedule is still the earlier one.
    EXPECT_EQ(LocalNotificationService().Pending().size(), 2u);
    svc.EndChanges();
    auto stored = LocalNotificationService().Pending();
    // The cancel and the new entry arrive together: the stored count goes from 2 to 1.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].title, "Later");
}
