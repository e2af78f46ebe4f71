#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

// The game started on a data folder holding a stored file it cannot use: whatever it was, the
// bytes are still there afterwards, the game runs, and it says so in one error line.
namespace {

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

int CountLines(const std::string& text, const std::string& start) {
    int n = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) n += line.rfind(start, 0) == 0;
    return n;
}

// The value under `key` in the folder's store, or "(none)".
std::string StoredValue(const fs::path& dir, const std::string& key) {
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
    fs::path err = dir.string() + ".err";
    std::string cmd = as + std::string(TIPTOE_BINARY) + " --headless --seconds 4 --now 2026-03-10T12:00:00 --data-dir " +
                      dir.string() + " --script " + script.string() + " >/dev/null 2>" + err.string();
    int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(err)};
}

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
    static int n = [&] {
        fs::path dir = base / "fresh";
        fs::create_directories(dir);
        return CountLines(Play(dir, script).err, "[error]");
    }();
    return n;
}

void KeptUnderUnreadableKey(const fs::path& dir, const std::string& original) {
    EXPECT_EQ(StoredValue(dir, "PlayerData.unreadable"), original);
    EXPECT_NE(StoredValue(dir, "PlayerData"), "(none)") << "a fresh record is saved beside it";
}

}  // namespace

TEST_F(StoredFiles, WhatCannotBeReadIsKeptByteForByteWithOneErrorLine) {
    const std::string objectRecord = R"({"PlayerData":{"gold":495,"level":3}, "other": [1, 2.50]})";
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
             for (int n = 1; n < 1000; ++n) Put(d / ("prefs.json.unreadable." + std::to_string(n)), "old");
         },
         [](const fs::path& d) {
             EXPECT_EQ(Slurp(d / "prefs.json"), "{ broken");
             EXPECT_EQ(Slurp(d / "prefs.json.unreadable.999"), "old");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path dir = base / std::to_string(&c - cases);
        fs::create_directories(dir);
        c.setUp(dir);
        Outcome r = Play(dir, script);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(CountLines(r.err, "[error]"), BaselineErrors(base, script) + 1) << r.err;
        c.check(dir);
    }
}

TEST_F(StoredFiles, AStoreFileTheGameMayNotOpenIsNeverReplaced) {
    // The file of another user, or one whose mode forbids reading.
    std::string as;
    if (::geteuid() == 0) {
        if (std::system("command -v setpriv >/dev/null") != 0) GTEST_SKIP() << "no way to run as another user";
        as = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    fs::path dir = base / "locked";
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
    EXPECT_EQ(Slurp(dir / "prefs.json"), original);
}
