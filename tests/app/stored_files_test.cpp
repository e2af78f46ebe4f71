/*
 * Plants damaged or awkward files in a data folder, plays a short scripted run there and compares
 * the folder and the error output afterwards. The tests are tables of cases: one function prepares
 * the folder, the game runs as a separate process, and a second function checks what is left.
 * Error lines are judged against the count from a start on an empty folder, so only the lines a
 * case adds matter. The fixture gives each test a fresh base folder, and scripts, case folders and
 * error logs all lie under it.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

// The game started on a data folder holding a stored file it cannot use: whatever it was, the
// bytes are still there afterwards, the game runs, and it says so in one error line.
namespace {

// A missing or unreadable file gives an empty string, the same as an empty file, so a comparison
// with non-empty text also proves that the file is there.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Searching backwards from position 0 matches only at the start of a line, so the text further
// along a line does not count.
int CountLines(const std::string& text, const std::string& start) {
    int n = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) n += line.rfind(start, 0) == 0;
    return n;
}

// The value under `key` in the folder's store, or "(none)".
std::string StoredValue(const fs::path& dir, const std::string& key) {
    // Exceptions are off: a missing, broken or unreadable store parses to a discarded value and
    // ends as "(none)" instead of throwing.
    auto j = nlohmann::json::parse(Slurp(dir / "prefs.json"), nullptr, false);
    if (!j.is_object() || !j.contains(key) || !j[key].is_string()) return "(none)";
    return j[key].get<std::string>();
}

struct Outcome {
    int code;
    std::string err;
};

// `as` runs the game under another user's id (for the superuser, whom no file mode stops).
Outcome Play(const fs::path& dir, const fs::path& script, const std::string& as = "") {
    // The error log lies beside the data folder, not in it, so the run finds nothing there but
    // what the case has planted. For a folder "3" it is "3.err".
    fs::path err = dir.string() + ".err";
    // The prefix in `as` stands before the binary and applies to it alone. The shell opens the
    // error log first, under the test's own user, so the game needs no right to create it.
    std::string cmd = as + std::string(TIPTOE_BINARY) + " --headless --seconds 4 --now 2026-03-10T12:00:00 --data-dir " +
                      dir.string() + " --script " + script.string() + " >/dev/null 2>" + err.string();
    int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(err)};
}

// The record is stored as a string inside the store's JSON, so its quotes are escaped by dump. The
// fields are pasted in as raw text, which lets a case hold what a JSON object could not carry
// unchanged, such as 1e400 or the same key twice.
std::string Record(const std::string& fields) {
    nlohmann::json j = {{"PlayerData", "{" + fields + "}"}};
    return j.dump();
}

struct Case {
    const char* name;
    std::function<void(const fs::path&)> setUp;
    // Where the original is expected afterwards, byte for byte.
    std::function<void(const fs::path&)> check;
};

struct StoredFiles : ::testing::Test {
    fs::path base, script;
    void SetUp() override {
        base = fs::temp_directory_path() / ("tiptoe-stored-" + std::to_string(::getpid()));
        fs::remove_all(base);
        fs::create_directories(base);
        // Twenty pauses: twenty saves.
        std::string text;
        // Pauses fall at 0.5, 0.6 and so on up to 2.4, each resumed 0.05 later. The last resume,
        // at 2.45, is well within the 4 seconds that Play allows. Repeated saves matter because a
        // kept original must survive the later ones too, not just the first.
        for (int i = 0; i < 20; ++i)
            text += "{\"at\":" + std::to_string(0.5 + 0.1 * i) + ",\"do\":\"pause\"}\n{\"at\":" +
                    std::to_string(0.55 + 0.1 * i) + ",\"do\":\"resume\"}\n";
        script = base / "saves.jsonl";
        Put(script, text);
    }
    void TearDown() override {
        std::error_code ec;
        for (auto& e : fs::recursive_directory_iterator(base, ec)) ::chmod(e.path().c_str(), 0700);
        fs::remove_all(base);
    }
};

// Error lines of a start on an empty folder, which say nothing about stored files.
int BaselineErrors(const fs::path& base, const fs::path& script) {
    // Counted by the first call and kept for the life of the process, so the extra game run is not
    // repeated for each case.
    static int n = [&] {
        fs::path dir = base / "fresh";
        fs::create_directories(dir);
        return CountLines(Play(dir, script).err, "[error]");
    }();
    return n;
}

void KeptUnderUnreadableKey(const fs::path& dir, const std::string& original) {
    // The old text must come back exactly as a string under the second key, while the usual key
    // holds a record again; both live in the same prefs.json.
    EXPECT_EQ(StoredValue(dir, "PlayerData.unreadable"), original);
    EXPECT_NE(StoredValue(dir, "PlayerData"), "(none)") << "a fresh record is saved beside it";
}

}  // namespace

TEST_F(StoredFiles, WhatCannotBeReadIsKeptByteForByteWithOneErrorLine) {
    // The uneven spacing and the 2.50 are deliberate test material: parsing and writing the file
    // again would change them, so only an untouched copy passes the comparison.
    const std::string objectRecord = R"({"PlayerData":{"gold":495,"level":3}, "other": [1, 2.50]})";
    // Where the damage lies decides what is kept. If the store itself parses and only the record
    // string is unusable, as with the first four cases, the record moves to another key of the
    // store. If the store is broken or holds a record of the wrong type, the whole file is set
    // aside as prefs.json.unreadable. The last two cases leave no such way out, and the original
    // must stay where it is.
    const Case cases[] = {
        {"number past the double range",
         [](const fs::path& d) { Put(d / "prefs.json", Record(R"("gold":1e400)")); },
         [](const fs::path& d) { KeptUnderUnreadableKey(d, R"({"gold":1e400})"); }},
        {"level at the 32-bit maximum",
         [](const fs::path& d) { Put(d / "prefs.json", Record(R"("level":2147483647)")); },
         [](const fs::path& d) { KeptUnderUnreadableKey(d, R"({"level":2147483647})"); }},
        {"login count at the 32-bit maximum",
         [](const fs::path& d) { Put(d / "prefs.json", Record(R"("dayLoginCount":2147483647)")); },
         [](const fs::path& d) { KeptUnderUnreadableKey(d, R"({"dayLoginCount":2147483647})"); }},
        {"advertisement time at the 64-bit maximum",
         [](const fs::path& d) { Put(d / "prefs.json", Record(R"("timeCdWatchAds":9223372036854775807)")); },
         [](const fs::path& d) { KeptUnderUnreadableKey(d, R"({"timeCdWatchAds":9223372036854775807})"); }},
        {"record that is an object, not a string",
         [&](const fs::path& d) { Put(d / "prefs.json", objectRecord); },
         [&](const fs::path& d) { EXPECT_EQ(Slurp(d / "prefs.json.unreadable"), objectRecord); }},
        {"record that is null",
         [](const fs::path& d) { Put(d / "prefs.json", R"({"PlayerData":null})"); },
         [](const fs::path& d) { EXPECT_EQ(Slurp(d / "prefs.json.unreadable"), R"({"PlayerData":null})"); }},
        {"truncated store file",
         [](const fs::path& d) { Put(d / "prefs.json", R"({"PlayerData":"{\"gold\":49)"); },
         [](const fs::path& d) { EXPECT_EQ(Slurp(d / "prefs.json.unreadable"), R"({"PlayerData":"{\"gold\":49)"); }},
        {"store file that cannot be read",
         [](const fs::path& d) {
             // A folder in place of the file cannot be read as one by any user, so this case works
             // for the superuser too, whom a file mode would not stop.
             fs::create_directories(d / "prefs.json");
             Put(d / "prefs.json" / "inside", "kept");
         },
         [](const fs::path& d) {
             EXPECT_TRUE(fs::is_directory(d / "prefs.json"));
             EXPECT_EQ(Slurp(d / "prefs.json" / "inside"), "kept");
         }},
        {"every set-aside name taken",
         [](const fs::path& d) {
             Put(d / "prefs.json", "{ broken");
             Put(d / "prefs.json.unreadable", "old");
             // Together with the plain name this takes 1000 names, up to the suffix .999, so the
             // game finds none free among them.
             for (int n = 1; n < 1000; ++n) Put(d / ("prefs.json.unreadable." + std::to_string(n)), "old");
         },
         [](const fs::path& d) {
             // With no name left, the broken store must stay in place, and the copies already
             // there must not be overwritten to make room.
             EXPECT_EQ(Slurp(d / "prefs.json"), "{ broken");
             EXPECT_EQ(Slurp(d / "prefs.json.unreadable.999"), "old");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The position in the table names the folder, from "0" upwards. This needs the loop
        // variable to be a reference, since the address of a copy would give no index.
        fs::path dir = base / std::to_string(&c - cases);
        fs::create_directories(dir);
        c.setUp(dir);
        Outcome r = Play(dir, script);
        EXPECT_EQ(r.code, 0) << r.err;
        // Exactly one line more than an empty start, although the script saves twenty times: the
        // complaint must not be repeated at each save.
        EXPECT_EQ(CountLines(r.err, "[error]"), BaselineErrors(base, script) + 1) << r.err;
        c.check(dir);
    }
}

TEST_F(StoredFiles, AStoreFileTheGameMayNotOpenIsNeverReplaced) {
    // The file of another user, or one whose mode forbids reading.
    std::string as;
    // File modes do not stop the superuser, so the game is then started under another id, while
    // the file keeps its owner and mode 0600. For an ordinary user mode 0 is enough to shut the
    // game out of a file of its own.
    if (::geteuid() == 0) {
        if (std::system("command -v setpriv >/dev/null") != 0) GTEST_SKIP() << "no way to run as another user";
        as = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    fs::path dir = base / "locked";
    // The base folder is opened so that another user can reach the case, and the folder itself so
    // that the game can create files in it. Write access to a folder also allows renaming over a
    // file one may not read, so the file's mode alone would not keep it from being replaced.
    fs::create_directories(dir);
    ::chmod(base.c_str(), 0755);
    ::chmod(dir.c_str(), 0777);
    const std::string original = Record(R"("gold":495,"level":3)");
    Put(dir / "prefs.json", original);
    ::chmod((dir / "prefs.json").c_str(), as.empty() ? 0 : 0600);
    Outcome r = Play(dir, script, as);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(CountLines(r.err, "[error]"), BaselineErrors(base, script) + 1) << r.err;
    ::chmod((dir / "prefs.json").c_str(), 0600);
    // Readable again only since the chmod above; without that an ordinary user would get an empty
    // string here and the comparison would fail.
    EXPECT_EQ(Slurp(dir / "prefs.json"), original);
}

namespace {
// Every name and byte under `dir`, links as their targets' names.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (auto& e : fs::recursive_directory_iterator(dir, ec)) {
        std::string name = fs::relative(e.path(), dir).string();
        // Links are tested first because is_regular_file follows them, and a link to a file would
        // otherwise be recorded by its target's bytes.
        if (e.is_symlink(ec)) out[name] = "-> " + fs::read_symlink(e.path(), ec).string();
        else if (e.is_regular_file(ec)) out[name] = Slurp(e.path());
        else out[name] = "(other)";
    }
    return out;
}

// Gives balanced brackets, so Deep(2) is "[[]]": valid JSON whose only difficulty is the depth.
std::string Deep(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// One planted folder. `outside` is a second folder that link targets are put in, and it must look
// the same after the run as before.
struct Hostile {
    const char* name;
    std::function<void(const fs::path& dir, const fs::path& outside)> plant;
    std::function<void(const fs::path& dir, const fs::path& outside)> check;
    int errors;  // error lines it adds to a clean start
};

// A run is ended after HANG_LIMIT seconds of waiting (a FIFO that blocks uses no processor);
// its start must take under START_LIMIT seconds of processor time, which a busy machine does
// not stretch as it stretches the wall clock.
constexpr int HANG_LIMIT = 30;
#if defined(__SANITIZE_ADDRESS__)
constexpr double START_LIMIT = 20;  // the sanitizers' build is slow
#else
constexpr double START_LIMIT = 2;
#endif

// Sums user and system time of the children already waited for, including their own waited-for
// children, so the game counts although a shell and timeout stand in between. The figure only
// grows; the cost of one run is the difference between two calls.
double ChildSeconds() {
    rusage u{};
    ::getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}
}  // namespace

// Whatever lies in the folder (links, FIFOs, endless devices, deep nesting, names twice, numbers
// out of their meaning, many keys), the game starts at once, keeps the original bytes, says so in
// one line and writes nothing outside the folder.
TEST_F(StoredFiles, HostileFoldersNeitherHangTheGameNorLeadItsWritesOutside) {
    const std::string sound = Record(R"("gold":495,"level":3)");
    auto keptAside = [](const char* name) {
        return [name](const fs::path& d, const fs::path&) {
            // symlink_status looks at the entry itself, so a link or FIFO that was moved aside
            // counts as present without being followed or opened.
            EXPECT_TRUE(fs::exists(fs::symlink_status(d / (std::string(name) + ".unreadable")))) << name << " kept aside";
        };
    };
    auto recordKept = [](std::string text) {
        // The text is captured by value because the returned function is called long after
        // recordKept has ended.
        return [text](const fs::path& d, const fs::path&) { KeptUnderUnreadableKey(d, text); };
    };
    auto linkTo = [](const fs::path& target, const fs::path& at) { fs::create_symlink(target, at); };
    const std::string record = R"({"gold":495,"level":3})";
    auto badRecord = [&](const std::string& fields) {
        // The name stays empty here and is filled in once the case is in the list. The fields are
        // copied into both functions, which outlive this call.
        return Hostile{"", [fields](const fs::path& d, const fs::path&) { Put(d / "prefs.json", Record(fields)); },
                       [fields](const fs::path& d, const fs::path&) { KeptUnderUnreadableKey(d, "{" + fields + "}"); }, 1};
    };
    // A vector, so that the bad records can be added below. The number ending each case is the
    // error lines it adds: 0 where the stored data itself is usable, 1 where something is set
    // aside or writing is given up, and 2 for the remote configuration, whose failed fetch is
    // reported too.
    std::vector<Hostile> cases = {
        {"link at prefs.json", [&](const fs::path& d, const fs::path& o) { Put(o / "target", sound); linkTo(o / "target", d / "prefs.json"); },
         keptAside("prefs.json"), 1},
        {"link to /dev/zero at prefs.json", [&](const fs::path& d, const fs::path&) { linkTo("/dev/zero", d / "prefs.json"); },
         keptAside("prefs.json"), 1},
        {"FIFO at prefs.json", [](const fs::path& d, const fs::path&) { ::mkfifo((d / "prefs.json").c_str(), 0644); },
         keptAside("prefs.json"), 1},
        {"FIFO at notifications.json", [](const fs::path& d, const fs::path&) { ::mkfifo((d / "notifications.json").c_str(), 0644); },
         keptAside("notifications.json"), 1},
        {"link to /dev/zero at notifications.json",
         [&](const fs::path& d, const fs::path&) { linkTo("/dev/zero", d / "notifications.json"); }, keptAside("notifications.json"), 1},
        // The game also reports the failed fetch ("Fetch failed!"), as for any unreadable configuration.
        {"FIFO at remote_config.json", [](const fs::path& d, const fs::path&) { ::mkfifo((d / "remote_config.json").c_str(), 0644); },
         keptAside("remote_config.json"), 2},
        {"remote_config.json nested 100,000 deep", [](const fs::path& d, const fs::path&) { Put(d / "remote_config.json", "{\"a\":" + Deep(100000) + "}"); },
         [](const fs::path& d, const fs::path&) { EXPECT_EQ(Slurp(d / "remote_config.json.unreadable"), "{\"a\":" + Deep(100000) + "}"); }, 2},
        {"prefs.json nested 100,000 deep", [](const fs::path& d, const fs::path&) { Put(d / "prefs.json", "{\"a\":" + Deep(100000) + "}"); },
         [](const fs::path& d, const fs::path&) { EXPECT_EQ(Slurp(d / "prefs.json.unreadable"), "{\"a\":" + Deep(100000) + "}"); }, 1},
        {"notifications.json past 16 MB",
         [](const fs::path& d, const fs::path&) { Put(d / "notifications.json", "{}"); fs::resize_file(d / "notifications.json", 17u << 20); },
         [](const fs::path& d, const fs::path&) { EXPECT_EQ(fs::file_size(d / "notifications.json.unreadable"), 17u << 20); }, 1},
        {"\"PlayerData\" twice", [&](const fs::path& d, const fs::path&) { Put(d / "prefs.json", R"({"PlayerData":"{}","PlayerData":"{\"gold\":9}"})"); },
         [](const fs::path& d, const fs::path&) { EXPECT_EQ(Slurp(d / "prefs.json.unreadable"), R"({"PlayerData":"{}","PlayerData":"{\"gold\":9}"})"); }, 1},
        {"a record key twice", [](const fs::path& d, const fs::path&) { Put(d / "prefs.json", Record(R"("gold":5,"gold":500)")); },
         recordKept(R"({"gold":5,"gold":500})"), 1},
        // Planted at the names a save or a kept copy used to write through.
        {"link at prefs.json.tmp",
         [&](const fs::path& d, const fs::path& o) { Put(d / "prefs.json", sound); Put(o / "victim", "mine"); linkTo(o / "victim", d / "prefs.json.tmp"); },
         [](const fs::path& d, const fs::path&) { EXPECT_EQ(StoredValue(d, "PlayerData").find("\"gold\":495"), 1u); }, 0},
        {"link at notifications.json.tmp",
         [&](const fs::path& d, const fs::path& o) { Put(o / "victim", "mine"); linkTo(o / "victim", d / "notifications.json.tmp"); },
         [](const fs::path& d, const fs::path&) { EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(d / "notifications.json"))); }, 0},
        {"link at prefs.json.aside.tmp",
         [&](const fs::path& d, const fs::path& o) {
             Put(d / "prefs.json", R"({"PlayerData":"{}","x":5})");  // kept as a copy before the next save
             Put(o / "victim", "mine");
             linkTo(o / "victim", d / "prefs.json.aside.tmp");
         },
         [](const fs::path& d, const fs::path&) { EXPECT_EQ(Slurp(d / "prefs.json.unreadable"), R"({"PlayerData":"{}","x":5})"); }, 1},
        {"link at analytics.jsonl",
         [&](const fs::path& d, const fs::path& o) { Put(o / "log", "mine\n"); linkTo(o / "log", d / "analytics.jsonl"); },
         keptAside("analytics.jsonl"), 1},
        {"link at the lock file",
         [&](const fs::path& d, const fs::path& o) { Put(d / "prefs.json", sound); Put(o / "victim", "mine"); linkTo(o / "victim", d / ".lock"); },
         [&](const fs::path& d, const fs::path&) { EXPECT_EQ(Slurp(d / "prefs.json"), sound) << "plays without writing"; }, 1},
        {"100,000 keys beside the record",
         [](const fs::path& d, const fs::path&) {
             // The record here is sound, and the extra keys mean nothing to the game; a save must
             // still carry them along.
             nlohmann::json j = {{"PlayerData", R"({"gold":495})"}};
             for (int i = 0; i < 100000; ++i) j["extra" + std::to_string(i)] = "kept";
             Put(d / "prefs.json", j.dump());
         },
         [](const fs::path& d, const fs::path&) {
             auto j = nlohmann::json::parse(Slurp(d / "prefs.json"));
             // The 100,000 extra keys and the record itself.
             EXPECT_EQ(j.size(), 100001u) << "every unknown key kept";
             EXPECT_EQ(j.value("extra99999", ""), "kept");
         },
         0},
    };
    for (const char* fields : {R"("gold":-5)", R"("level":-1)", R"("buyShopCount":-1)", R"("buyShopCount":2147483647)",
                               R"("dayLoginCount":-1000)", R"("curLevelSkin":2147483647)", R"("lastDayLogin":400)",
                               R"("timeCdWatchAds":-1)", R"("collections":[{"id":4,"status":9}])"}) {
        // These records are well-formed JSON with values out of range, so they take the same path
        // as an unreadable record: kept under the second key, with one error line.
        cases.push_back(badRecord(fields));
        // The name is a bare pointer, which is sound because it points at a string literal and not
        // at a temporary string.
        cases.back().name = fields;
    }

    // A level started (an analytics line) and one pause (a save of the store and the schedule).
    fs::path run = base / "run.jsonl";
    Put(run, "{\"at\":3.2,\"do\":\"click\",\"target\":\"startBtn\"}\n{\"at\":3.6,\"do\":\"pause\"}\n"
             "{\"at\":3.7,\"do\":\"resume\"}\n");
    const int clean = BaselineErrors(base, run);
    fs::path cache = base / "cache";
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.name);
        // The index is valid because the list no longer grows once this loop has begun.
        const std::string n = std::to_string(&c - cases.data());
        fs::path dir, outside;
        std::map<std::string, std::string> before;
        std::string err;
        int status = -1;
        dir = base / ("h" + n);
        outside = base / ("o" + n);
        fs::create_directories(dir);
        fs::create_directories(outside);
        c.plant(dir, outside);
        // Taken after planting, so the targets of the links belong to the expected state and a
        // change to their bytes shows as well as a new file.
        before = Snapshot(outside);
        {
            // KILL cannot be caught or ignored, so even a game blocked on a FIFO ends. The cache
            // folder is pointed into the test's base folder and shared by the cases, away from the
            // user's own.
            std::string cmd = "XDG_CACHE_HOME=" + cache.string() + " timeout -s KILL " + std::to_string(HANG_LIMIT) + " " +
                              TIPTOE_BINARY + " --headless --seconds 4 --now 2026-03-10T12:00:00 --data-dir " + dir.string() +
                              " --script " + run.string() + " >/dev/null 2>" + dir.string() + ".err";
            double cpu = ChildSeconds();
            status = std::system(cmd.c_str());
            cpu = ChildSeconds() - cpu;
            err = Slurp(dir.string() + ".err");
            // When timeout has to send KILL the status is 128 + 9 = 137, not its usual 124. The
            // assertion leaves the test at once, so the lines below can rely on a normal exit.
            ASSERT_FALSE(!WIFEXITED(status) || WEXITSTATUS(status) == 128 + SIGKILL) << "no end within " << HANG_LIMIT << " s";
            EXPECT_LT(cpu, START_LIMIT) << "seconds of processor time for a start and a few seconds of play";
        }
        EXPECT_EQ(WEXITSTATUS(status), 0) << err;
        // A FIFO at remote_config.json must give two lines more than the empty start, a leftover
        // link at prefs.json.tmp none.
        EXPECT_EQ(CountLines(err, "[error]"), clean + c.errors) << err;
        EXPECT_EQ(Snapshot(outside), before) << "written outside the folder";
        // Comes last, after the game has ended and the outside folder has been compared, so it
        // sees the folder's final state.
        c.check(dir, outside);
    }
}
