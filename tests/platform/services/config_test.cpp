/*
 * Checks the local remote-config and analytics services against real files in the fixture's data
 * folder. The config cases write a JSON file, fetch, step frames until the callback reports,
 * activate on success and then read values together with their source. The analytics cases log
 * events and read them back both from the file and from the captured trace. The asset root is
 * global state, so it is redirected for the length of each test and then restored.
 */
#include "platform/core/resources.h"
#include "platform/services/local_analytics_service.h"
#include "platform/services/local_remote_config_service.h"
#include "services_fixture.h"
#include <nlohmann/json.hpp>
#include <fstream>
#include <optional>
#include <sstream>

using namespace eng;

namespace {
struct ConfigTest : ServicesTest {
    // The root in force before the test; TearDown hands it back so that later tests in the same
    // process find their assets.
    std::string assetRoot;
    void SetUp() override {
        // The base set-up has to come first: it fills in dir, from which the redirected root is
        // built.
        ServicesTest::SetUp();
        assetRoot = Resources::Root();
        Resources::SetRoot((dir / "assets").string());  // no shipped configuration unless a test writes one
    }
    void TearDown() override {
        Resources::SetRoot(assetRoot);
        ServicesTest::TearDown();
    }
    // Creates the parent folders first, because an ofstream does not create them and would fail
    // without a word. An existing file is truncated, so a second call replaces the text. The
    // temporary stream closes at the end of its statement, so the caller can read the file at
    // once.
    void Write(const std::filesystem::path& p, const std::string& text) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    // Fetch, activate when it succeeded, and report what the callbacks saw.
    std::optional<FetchStatus> Fetch(LocalRemoteConfigService& rc, bool* activated = nullptr) {
        // Stays empty if the callback does not run, and an empty optional equals no status, so the
        // caller's comparison then fails. The callback writes to this local by reference and
        // therefore has to run before the return.
        std::optional<FetchStatus> got;
        rc.FetchAsync([&](FetchStatus s) {
            got = s;
            EXPECT_EQ(rc.LastFetchStatus(), s);
            if (s == FetchStatus::Success) rc.Activate([activated](bool a) { if (activated) *activated = a; });
        });
        EXPECT_FALSE(got) << "the fetch reports during a frame";
        // The first frame lets the fetch report; the second leaves room for an activation answer
        // that arrives one frame later.
        Frame();
        Frame();
        return got;
    }
};
}  // namespace

TEST_F(ConfigTest, FetchedFileOverridesDefaultsOnceActivated) {
    Write(dir / "remote_config.json", R"({"speed":"1.5","tiers":[1,2],"fresh":true})");
    LocalRemoteConfigService rc;
    rc.SetDefaults({{"speed", "1"}, {"gold", "10"}});
    EXPECT_EQ(rc.GetValue("speed").value, "1");

    bool activated = false;
    EXPECT_EQ(Fetch(rc, &activated), FetchStatus::Success);
    EXPECT_TRUE(activated);
    // The names of both layers, sorted: gold exists only as a default, while speed is in both and
    // is listed once.
    EXPECT_EQ(rc.Keys(), (std::vector<std::string>{"fresh", "gold", "speed", "tiers"}));
    EXPECT_EQ(rc.GetValue("speed").value, "1.5");
    EXPECT_EQ(rc.GetValue("speed").source, ValueSource::Remote);
    EXPECT_EQ(rc.GetValue("tiers").value, "[1,2]") << "non-text values stay readable as JSON";
    EXPECT_EQ(rc.GetValue("gold").source, ValueSource::Default);
    EXPECT_EQ(rc.GetValue("missing").source, ValueSource::Static);
    // An unknown name gives empty text, so the source is what tells it apart from a key whose
    // value really is empty.
    EXPECT_EQ(rc.GetValue("missing").value, "");

    auto ev = Trace::Events("remote_config");
    ASSERT_FALSE(ev.empty());
    EXPECT_EQ(ev[0].value("status", ""), "success");
    // Counts the names in the fetched file, three, and not the four that Keys returns with the
    // default gold added.
    EXPECT_EQ(ev[0].value("keys", 0), 3);
}

TEST_F(ConfigTest, DataFolderWinsOverTheAssetRootAndNoFileMeansDefaultsOnly) {
    LocalRemoteConfigService rc;
    rc.SetDefaults({{"gold", "10"}});
    int errorsBefore = Log::ErrorCount();
    // With no file in either place the fetch still succeeds and logs no error; it just brings no
    // values.
    EXPECT_EQ(Fetch(rc), FetchStatus::Success);
    EXPECT_EQ(rc.Keys(), (std::vector<std::string>{"gold"}));
    EXPECT_EQ(Log::ErrorCount(), errorsBefore);

    // The same service is fetched three times, so each fetch has to read the files afresh: gold
    // goes from the default 10 to 20 from the asset root, then to 30 from the data folder although
    // the asset file is still there.
    Write(dir / "assets" / "remote_config.json", R"({"gold":"20"})");
    EXPECT_EQ(Fetch(rc), FetchStatus::Success);
    EXPECT_EQ(rc.GetValue("gold").value, "20");
    Write(dir / "remote_config.json", R"({"gold":"30"})");
    EXPECT_EQ(Fetch(rc), FetchStatus::Success);
    EXPECT_EQ(rc.GetValue("gold").value, "30");
}

TEST_F(ConfigTest, FailureAndPendingAreReportedAndKeepWhatWasActive) {
    struct Case {
        const char* name;
        const char* file;  // nullptr: the status is forced
        std::optional<FetchStatus> forced;
        FetchStatus expected;
        bool errorLine;
    };
    const Case cases[] = {
        {"malformed", R"({"gold": )", std::nullopt, FetchStatus::Failure, true},
        {"not an object", R"(["gold"])", std::nullopt, FetchStatus::Failure, true},
        {"forced failure", nullptr, FetchStatus::Failure, FetchStatus::Failure, true},
        {"forced pending", nullptr, FetchStatus::Pending, FetchStatus::Pending, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir / "remote_config.json");
        LocalRemoteConfigService rc;
        rc.SetDefaults({{"gold", "10"}});
        // Activates 20 first, so that the later check can tell kept active values (20) from a fall
        // back to the default (10).
        Write(dir / "remote_config.json", R"({"gold":"20"})");
        ASSERT_EQ(Fetch(rc), FetchStatus::Success);

        // In the forced rows the good file stays in place, so the status can only come from the
        // override.
        if (c.file) Write(dir / "remote_config.json", c.file);
        rc.ForceFetchStatus(c.forced);
        // Cleared after the good fetch, so that the log and trace checks below see the second
        // fetch alone; at(0) relies on this.
        Log::ClearHistory();
        int errorsBefore = Log::ErrorCount();
        Trace::ClearCaptured();
        EXPECT_EQ(Fetch(rc), c.expected);
        EXPECT_EQ(rc.LastFetchStatus(), c.expected);
        EXPECT_EQ(Log::ErrorCount() > errorsBefore, c.errorLine);
        if (c.file) {
            EXPECT_TRUE(Log::Contains("remote_config.json"));
        }
        EXPECT_EQ(Trace::Events("remote_config").at(0).value("status", ""), FetchStatusName(c.expected));
        EXPECT_EQ(rc.GetValue("gold").value, "20") << "the active values stand";

        // Starts as true, so the check also fails when the callback does not run at all.
        bool activated = true;
        rc.Activate([&](bool a) { activated = a; });
        Frame();
        EXPECT_FALSE(activated) << "nothing new to activate";
    }
}

TEST_F(ConfigTest, AnalyticsAppendsJsonLinesAndTracesEachEvent) {
    LocalAnalyticsService analytics;
    // The three calls cover a text value, an integer and an event without a parameter. The text
    // "0" has to stay text in the file, while 25 has to come back as a number.
    analytics.LogEvent("level_start", "level", "0");
    analytics.LogEvent("coins", "amount", int64_t(25));
    analytics.LogEvent("opened");

    // Read while the service is still alive, so the events must reach the file without waiting for
    // its destructor.
    std::ifstream in(dir / "analytics.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "level_start");
    EXPECT_EQ(lines[0]["param"], "level");
    EXPECT_EQ(lines[0]["value"], "0");
    EXPECT_EQ(lines[1]["value"], 25);
    EXPECT_FALSE(lines[2].contains("param"));
    EXPECT_TRUE(lines[0].contains("time"));

    auto ev = Trace::Events("analytics");
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].value("event", ""), "level_start");
    EXPECT_EQ(ev[0].value("value", ""), "0");
    EXPECT_EQ(ev[1].value("value", 0), 25);
}

TEST_F(ConfigTest, AnalyticsNeverWritesThroughALinkOrIntoAFifo) {
    for (bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "FIFO" : "link");
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Opening a FIFO for writing blocks while it has no reader, and /dev/full refuses each
        // write as if the disk were full. Writing through either would hang the test or lose the
        // lines.
        if (fifo)
            ASSERT_EQ(::mkfifo((dir / "analytics.jsonl").c_str(), 0644), 0);
        else
            std::filesystem::create_symlink("/dev/full", dir / "analytics.jsonl");
        Log::ClearHistory();
        LocalAnalyticsService analytics;
        analytics.LogEvent("a");
        analytics.LogEvent("b");
        EXPECT_EQ(Log::CountContaining("analytics.jsonl.unreadable"), 1) << "kept aside, once";
        // Exactly one of these two holds in each round: the special file itself now carries the
        // set-aside name.
        EXPECT_EQ(fifo, std::filesystem::is_fifo(dir / "analytics.jsonl.unreadable"));
        EXPECT_EQ(!fifo, std::filesystem::is_symlink(dir / "analytics.jsonl.unreadable"));
        // symlink_status does not follow links, so a link to a regular file would not pass here.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir / "analytics.jsonl")));
        std::ifstream in(dir / "analytics.jsonl");
        int lines = 0;
        for (std::string l; std::getline(in, l);) ++lines;
        // Both events are in the new file, including the first one, which met the unusable path.
        EXPECT_EQ(lines, 2);
    }
}

TEST_F(ConfigTest, AnalyticsRollsOverAtItsCapKeepingOneOldFile) {
    LocalAnalyticsService analytics;
    const std::string big(200, 'x');
    for (int i = 0; i < 12000; ++i) analytics.LogEvent("e", "p", big);  // about 2.8 MB in all
    // file_size throws for a missing file, so these checks also prove that both files exist.
    auto size = [&](const char* name) { return std::filesystem::file_size(dir / name); };
    EXPECT_LE(size("analytics.jsonl"), LocalAnalyticsService::MAX_BYTES);
    EXPECT_LE(size("analytics.jsonl.1"), LocalAnalyticsService::MAX_BYTES);
    // A line is a little over 200 bytes, so a file that rolls over only when the next line no
    // longer fits ends well within 1000 bytes of the cap.
    EXPECT_GT(size("analytics.jsonl.1"), LocalAnalyticsService::MAX_BYTES - 1000);
    EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl.2"));
    std::ifstream in(dir / "analytics.jsonl.1");
    std::string last;
    for (std::string l; std::getline(in, l);) last = l;
    // With exceptions turned off, a broken line parses to a discarded value, which is not an
    // object, and the check fails instead of throwing.
    EXPECT_TRUE(nlohmann::json::parse(last, nullptr, false).is_object()) << "lines are never cut";
}

TEST_F(ConfigTest, AnalyticsIntoAnUnwritableFolderIsOneErrorAndStillTraced) {
    // A regular file in the middle of the path stops the folder from being created whatever rights
    // the user has, so this also works as root.
    Write(dir / "blocker", "a file where the folder should be");
    LocalAnalyticsService analytics((dir / "blocker" / "data").string());
    analytics.LogEvent("a");
    analytics.LogEvent("b");
    EXPECT_EQ(Log::CountContaining("cannot write analytics"), 1);
    EXPECT_EQ(Trace::Events("analytics").size(), 2u);
}
