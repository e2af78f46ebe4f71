// Kills the game at random moments while it saves, again and again on one data folder, and
// checks after every kill that the stored record reads, has every key and never went back.
// Then kills it right after each kind of progress the screen acknowledges (and on a first
// start), and checks the record on disk holds that progress.
//
//   tiptoe_kill_test --game PATH --solve PATH [--kills N] [--seed S] [--saves K]
//
// The game plays a script that moves the clock a day and pauses (a save) K times, so the login
// count in the record only grows. Exit code 0 when every kill left a sound record.
#include "data/data_manager.h"
#include "data/player_data.h"
#include "platform/core/data_lock.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace eng;

namespace fs = std::filesystem;

namespace {

// The two paths have no default, and ParseOptions refuses a command line that leaves either one
// out.
struct Options {
    std::string game;
    std::string solve;  // the level planner, for scripts that win a level
    int kills = 50;
    unsigned seed = 1;
    int saves = 60;
};

// Every option takes a value, so the loop eats arguments in pairs and a name at the very end
// without a value is an error. Zero kills is allowed and skips only the random kills; at least one
// save is needed, since the later checks expect a stored record.
bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 >= argc) return false;
        std::string v = argv[++i];
        if (a == "--game") o.game = v;
        else if (a == "--solve") o.solve = v;
        else if (a == "--kills") o.kills = std::atoi(v.c_str());
        else if (a == "--seed") o.seed = unsigned(std::strtoul(v.c_str(), nullptr, 10));
        else if (a == "--saves") o.saves = std::atoi(v.c_str());
        else return false;
    }
    return !o.game.empty() && !o.solve.empty() && o.kills >= 0 && o.saves > 0;
}

// The flag tells a missing file from an empty one, as both give an empty string.
std::string Slurp(const fs::path& p, bool& exists) {
    std::ifstream in(p, std::ios::binary);
    exists = bool(in);
    std::stringstream ss;
    if (in) ss << in.rdbuf();
    return ss.str();
}

// The game opens on its loading bar; days are counted once the home screen is up.
constexpr double HOME_SCREEN_AT = 3.5;

std::string Script(int saves) {
    std::string s;
    char line[160];
    for (int i = 0; i < saves; ++i) {
        double at = HOME_SCREEN_AT + 0.1 + 0.05 * i;
        std::snprintf(line, sizeof line,
                      "{\"at\":%.3f,\"do\":\"clock\",\"add_seconds\":86400}\n{\"at\":%.3f,\"do\":\"pause\"}\n"
                      "{\"at\":%.3f,\"do\":\"resume\"}\n",
                      at, at + 0.02, at + 0.03);
        s += line;
    }
    std::snprintf(line, sizeof line, "{\"at\":%.3f,\"do\":\"quit\"}\n", HOME_SCREEN_AT + 0.2 + 0.05 * saves);
    return s + line;
}

// Returns in the parent at once with the child's pid; the caller must wait for it. In the child, a
// failed exec ends in _exit(127), which skips the exit handlers and the stdio buffers copied from
// the parent, and the caller sees a non-zero status.
pid_t Start(const Options& o, const fs::path& dir, const fs::path& script) {
    pid_t pid = ::fork();
    if (pid != 0) return pid;
    int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    std::string d = dir.string(), s = script.string();
    ::execl(o.game.c_str(), o.game.c_str(), "--headless", "--now", "2026-03-10T12:00:00", "--data-dir", d.c_str(),
            "--script", s.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
}

// What a kill may leave: no file before the first save, else a record that reads in full.
struct Check {
    bool ok = true;
    std::string why;
    // Keeps this value unless Inspect passes every check, so it can be told from a count that was
    // read.
    int dayLoginCount = -2;
};

Check Inspect(const fs::path& dir) {
    Check c;
    bool exists = false;
    std::string text = Slurp(dir / "prefs.json", exists);
    // Callers inspect a folder only after at least one run has gone to its end there, so by then a
    // missing file means a lost record.
    if (!exists) {
        c.why = "missing";
        c.ok = false;
        return c;
    }
    // Parsing without exceptions gives a discarded value for broken text, which is not an object
    // and so falls into the same branch. The player record is itself JSON text kept as a string
    // inside the store, so it is parsed separately below.
    auto store = nlohmann::json::parse(text, nullptr, false);
    if (!store.is_object() || !store.contains(DataManager::PLAYER_DATA_KEY) ||
        !store[DataManager::PLAYER_DATA_KEY].is_string()) {
        c.ok = false;
        c.why = "corrupted store file";
        return c;
    }
    std::string recordText = store[DataManager::PLAYER_DATA_KEY].get<std::string>();
    PlayerData record;
    std::string error;
    if (!PlayerData::Parse(recordText, record, error)) {
        c.ok = false;
        c.why = "corrupted record: " + error;
        return c;
    }
    // The keys are looked up in the raw text because a PlayerData object has all its fields
    // whatever the text held. The list comes from a default record's own ToJson, so a key added
    // there is checked here without a change.
    auto raw = nlohmann::json::parse(recordText);
    const nlohmann::ordered_json keys = PlayerData().ToJson();
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        if (!raw.contains(it.key())) {
            c.ok = false;
            c.why = "record without \"" + it.key() + "\"";
            return c;
        }
    }
    // The current file may read well although an earlier one was put aside, so the names in the
    // folder are checked too. Nothing in the kill loop deletes such a file, so once it appears the
    // later kills report it as well.
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".unreadable") != std::string::npos) {
            c.ok = false;
            c.why = "a file was set aside: " + e.path().filename().string();
            return c;
        }
    c.dayLoginCount = record.dayLoginCount;
    return c;
}

// --- kills right after progress ---------------------------------------------------------------

constexpr const char* NOW = "2026-03-10T12:00:00";
// 31 days of January, 28 of February and 10 of March. It has to change together with NOW.
constexpr int TODAY = 69;  // its day of the year

// Gives -1 both for an item that is not in the collection and for an entry without a status, so
// neither can match a real status.
int StatusOf(const nlohmann::json& record, int id) {
    for (const auto& e : record.value("collections", nlohmann::json::array()))
        if (e.value("id", -1) == id) return e.value("status", -1);
    return -1;
}

// Status, type and unlock type are three plain ints in a row, so swapped arguments would still
// compile.
nlohmann::json Entry(int id, const char* name, int status, int type, int unlockType) {
    return {{"id", id}, {"name", name}, {"displayName", name}, {"status", status}, {"type", type}, {"unlockType", unlockType}};
}

// The cases are filled in by position, so the order of the fields matters; sig stands last so that
// the SIGKILL cases can leave it out. RunProgressCase calls holds twice, first on the game's
// memory and then on the disk.
struct ProgressCase {
    const char* name;
    nlohmann::json record;  // stored before the start; null for a first start
    bool level1;            // the script begins with the planner's win of level 1 (started with --level 1)
    std::string script;     // the lines after that; "%Q" stands for the win script's last moment
    double dumpAfter;       // seconds after that moment (or after 0) of the dump the kill follows
    const char* what;       // the progress the record on disk must hold
    std::function<bool(const nlohmann::json&)> holds;
    int sig = SIGKILL;      // SIGTERM and SIGHUP end the run as a quit does: exit 0, with its save
};

// The planner's script for level 1 without its quit, and when it would have quit (after the win).
bool WinScript(const Options& o, const fs::path& dir, std::string& script, double& quitAt) {
    std::string cmd = o.solve + " 1 --now " + NOW + " --data-dir '" + (dir / "solve").string() + "' 2>/dev/null";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return false;
    char buf[512];
    // Stays negative if no quit line comes, which makes the final check fail even when the planner
    // itself exits with 0.
    quitAt = -1;
    while (std::fgets(buf, sizeof buf, p)) {
        auto line = nlohmann::json::parse(buf, nullptr, false);
        if (!line.is_object()) continue;
        if (line.value("do", "") == "quit") quitAt = line.value("at", -1.0);
        else script += buf;
    }
    return ::pclose(p) == 0 && quitAt > 0;
}

// Takes the fields without braces: 4 and "do":"dump" become {"at":4.000,"do":"dump"} with a line
// end.
std::string Line(double at, const std::string& rest) {
    char head[64];
    std::snprintf(head, sizeof head, "{\"at\":%.3f,", at);
    return head + rest + "}\n";
}

// Runs one case to its dump, kills it with SIGKILL at once, and compares the record on disk
// with the one the game had in memory at the dump.
bool RunProgressCase(const Options& o, const fs::path& root, const ProgressCase& c, const std::string& win,
                     double quitAt) {
    // The signal number is part of the folder name because the two sound cases share one name and
    // differ only in their signal.
    fs::path dir = root / (std::string(c.name) + "-" + std::to_string(c.sig)), data = dir / "data", script = dir / "script.jsonl", trace = dir / "trace.jsonl";
    fs::remove_all(dir);
    fs::create_directories(data);
    // A first start must find no store at all, so nothing is written for it. Otherwise the record
    // goes in as a string under its key, the same nesting Inspect reads.
    if (!c.record.is_null()) {
        nlohmann::json store = {{DataManager::PLAYER_DATA_KEY, c.record.dump()}};
        std::ofstream(data / "prefs.json") << store.dump();
    }
    // Times in a case count from the planner's quit when the level is played first, and from 0
    // otherwise. With a quit at 12.5 s, "%Q" becomes 12.500 and a dumpAfter of 7 puts the dump at
    // 19.5 s.
    double base = c.level1 ? quitAt : 0;
    std::string text = c.level1 ? win : "";
    std::string lines = c.script;
    for (size_t at; (at = lines.find("%Q")) != std::string::npos;) {
        char n[32];
        std::snprintf(n, sizeof n, "%.3f", base);
        lines.replace(at, 2, n);
    }
    // The dump goes last, so the state it writes already includes the progress. The script has no
    // quit, so no save made by quitting can cover up for a missing one in the SIGKILL cases.
    text += lines + Line(base + c.dumpAfter, "\"do\":\"dump\"");
    std::ofstream(script) << text;

    pid_t pid = ::fork();
    if (pid == 0) {
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        std::vector<std::string> args = {o.game, "--headless", "--now", NOW, "--seconds", "1000000", "--ads-seconds",
                                         "0.5", "--data-dir", data.string(), "--script", script.string(), "--trace",
                                         trace.string()};
        if (c.level1) args.insert(args.end(), {"--level", "1"});
        // execv wants a null-terminated array of pointers. They point into the strings in args,
        // which therefore must not change or grow after this.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(o.game.c_str(), argv.data());
        ::_exit(127);
    }
    // The dump's state line is flushed as it is written: kill the moment it shows.
    nlohmann::json state;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Polls the trace file until the dump shows, for 60 s of real time at most. If it does not
    // come, the child is killed with SIGKILL whatever the case asks for, so that the wait below
    // ends.
    while (state.is_null() && std::chrono::steady_clock::now() < deadline) {
        bool exists = false;
        std::string t = Slurp(trace, exists);
        auto at = t.find("\"ev\":\"state\"");
        // The line counts only once its line end is there; before that the game may still be
        // writing it, and the loop looks again after a millisecond.
        auto end = at == std::string::npos ? std::string::npos : t.find('\n', at);
        if (end != std::string::npos) {
            auto start = t.rfind('\n', at);
            start = start == std::string::npos ? 0 : start + 1;
            state = nlohmann::json::parse(t.substr(start, end - start), nullptr, false);
            // A discarded value is not null, so without this the loop would stop with a state that
            // cannot be used.
            if (state.is_discarded()) state = nullptr;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ::kill(pid, state.is_null() ? SIGKILL : c.sig);
    // The child must be gone before the disk is read: on SIGTERM and SIGHUP the save happens after
    // the signal arrives.
    int status = 0;
    ::waitpid(pid, &status, 0);
    auto fail = [&](const std::string& why) {
        std::fprintf(stderr, "%s after %s: %s\n", strsignal(c.sig), c.name, why.c_str());
        return false;
    };
    if (state.is_null()) return fail("the game never reached its dump");
    // A process ended by SIGKILL never exits normally, so its status says nothing here.
    if (c.sig != SIGKILL && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        return fail("the game did not end as a quit does (status " + std::to_string(status) + ")");
    const nlohmann::json& memory = state["record"];
    // Memory is checked first, to keep two failures apart: a script that no longer reaches its
    // progress, for example after a button was renamed, and progress that was made but not stored.
    if (!c.holds(memory)) return fail(std::string("the script did not make its progress (") + c.what + ")");
    bool exists = false;
    auto store = nlohmann::json::parse(Slurp(data / "prefs.json", exists), nullptr, false);
    if (!store.is_object() || !store.contains(DataManager::PLAYER_DATA_KEY)) return fail("no stored record");
    auto disk = nlohmann::json::parse(store[DataManager::PLAYER_DATA_KEY].get<std::string>(), nullptr, false);
    if (!disk.is_object()) return fail("unreadable stored record");
    if (!c.holds(disk)) return fail(std::string("the record on disk lost it (") + c.what + "): " + disk.dump());
    // The case's own test looks at one or two values; this one catches a record that holds the
    // progress but is out of date elsewhere. A key missing on disk reads as null and so differs
    // from a value in memory.
    for (const char* key : {"gold", "level", "collections", "dayLoginCount", "lastDayLogin", "buyShopCount",
                            "timeCdWatchAds", "isFirstTimeOpenGift", "sound"})
        if (disk[key] != memory[key])
            return fail(std::string("\"") + key + "\" on disk is " + disk[key].dump() + ", in the game " + memory[key].dump());
    return true;
}


// --- several copies on one folder ---------------------------------------------------------------

// Rounds of four copies started together on one folder, each winning level 1 once (60 wins in all).
// Only a copy that held the lock may have written: the gold on disk is exactly the gold the
// holders' runs made, and the analytics log holds exactly the holders' events.
int SeveralCopies(const Options& o, const fs::path& root, const std::string& win, double quitAt) {
    constexpr int ROUNDS = 15, COPIES = 4;
    fs::path dir = root / "copies", data = dir / "data", script = dir / "win.jsonl";
    fs::remove_all(dir);
    fs::create_directories(data);
    std::ofstream(script) << win << Line(quitAt, "\"do\":\"quit\"");
    // These sums run over all rounds, because the data folder is not emptied between them and both
    // the gold and the analytics log keep growing.
    int expectedGold = 0, expectedEvents = 0, wins = 0, bad = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        struct Copy {
            pid_t pid;
            fs::path trace, err;
        };
        std::vector<Copy> copies;
        for (int i = 0; i < COPIES; ++i) {
            // A running number over all rounds, 0 to 59, so that no copy writes over the trace or
            // error file of another.
            int k = round * COPIES + i;
            Copy c{0, dir / ("trace-" + std::to_string(k) + ".jsonl"), dir / ("err-" + std::to_string(k))};
            c.pid = ::fork();
            if (c.pid == 0) {
                int null = ::open("/dev/null", O_WRONLY);
                // The error output is kept in a file because the message in it is how the parent
                // later tells a copy that did not get the lock.
                int err = ::open(c.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                ::dup2(null, 1);
                ::dup2(err, 2);
                std::string d = data.string(), s = script.string(), tr = c.trace.string();
                ::execl(o.game.c_str(), o.game.c_str(), "--headless", "--now", NOW, "--level", "1", "--data-dir", d.c_str(),
                        "--script", s.c_str(), "--trace", tr.c_str(), static_cast<char*>(nullptr));
                ::_exit(127);
            }
            copies.push_back(c);
        }
        int holders = 0;
        // All four copies are waited for before the folder is inspected, so nobody is still
        // writing when the sums are compared.
        for (Copy& c : copies) {
            int status = 0;
            ::waitpid(c.pid, &status, 0);
            bool exists = false;
            std::string trace = Slurp(c.trace, exists), err = Slurp(c.err, exists);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                std::fprintf(stderr, "copies, round %d: a copy ended with status %d\n", round + 1, status);
                ++bad;
            }
            // Counted before the lock is looked at: a copy without the lock must still play and
            // win, and the total has to reach 15 * 4 = 60.
            wins += trace.find("\"ev\":\"win\"") != std::string::npos;
            if (err.find(DataLock::OTHER_COPY) != std::string::npos) continue;  // it never held the lock
            ++holders;
            std::istringstream lines(trace);
            for (std::string line; std::getline(lines, line);) {
                auto j = nlohmann::json::parse(line, nullptr, false);
                if (!j.is_object()) continue;
                // Adds the change and not the new balance, as each holder starts from the gold the
                // earlier ones stored. A change from 20 to 45 adds 25.
                if (j.value("ev", "") == "gold") expectedGold += j.value("after", 0) - j.value("before", 0);
                expectedEvents += j.value("ev", "") == "analytics";
            }
        }
        Check check = Inspect(data);
        bool exists = false;
        auto store = nlohmann::json::parse(Slurp(data / "prefs.json", exists), nullptr, false);
        // Parsed only after Inspect accepted the folder; on a broken store, taking the string out
        // would throw.
        auto record = check.ok ? nlohmann::json::parse(store[DataManager::PLAYER_DATA_KEY].get<std::string>()) : nlohmann::json();
        if (!check.ok) {
            std::fprintf(stderr, "copies, round %d: %s\n", round + 1, check.why.c_str());
            ++bad;
        } else if (holders == 0) {
            // Only a round without any holder is a fault. Several holders in one round are
            // accepted, since a copy may get the lock after another has ended.
            std::fprintf(stderr, "copies, round %d: no copy held the folder\n", round + 1);
            ++bad;
        } else if (record.value("gold", -1) != expectedGold) {
            std::fprintf(stderr, "copies, round %d: %d gold stored, the lock holders made %d\n", round + 1,
                         record.value("gold", -1), expectedGold);
            ++bad;
        } else {
            std::string log = Slurp(data / "analytics.jsonl", exists);
            // The log has one event per line, so the line ends are the events.
            int events = int(std::count(log.begin(), log.end(), '\n'));
            if (events != expectedEvents) {
                std::fprintf(stderr, "copies, round %d: %d analytics lines, the lock holders sent %d\n", round + 1, events,
                             expectedEvents);
                ++bad;
            }
        }
        // These copies end by themselves, so a temporary file is a fault here, unlike after the
        // random kills in main, where it is only counted.
        for (const auto& e : fs::directory_iterator(data))
            if (e.path().filename().string().find(".~") != std::string::npos) {
                std::fprintf(stderr, "copies, round %d: a temporary file was left: %s\n", round + 1,
                             e.path().filename().string().c_str());
                ++bad;
            }
    }
    if (wins != ROUNDS * COPIES) {
        std::fprintf(stderr, "copies: %d wins of %d\n", wins, ROUNDS * COPIES);
        ++bad;
    }
    std::printf("%d copies on one folder, %d at a time: %d wins, %d gold kept by the lock holders, %d faults\n",
                ROUNDS * COPIES, COPIES, wins, expectedGold, bad);
    return bad ? 1 : 0;
}

int ProgressKills(const Options& o, const fs::path& root) {
    std::string win;
    double quitAt = 0;
    // The one winning script serves both the copies and the level cases, so without it nothing
    // below can run.
    if (!WinScript(o, root, win, quitAt)) {
        std::fprintf(stderr, "the planner gave no script for level 1\n");
        return 1;
    }
    // Sets five keys only and leaves the others to the game. The last login is the day that --now
    // gives, so the stored record and the game's clock agree.
    auto record = [](int gold, int level, int dayLoginCount, nlohmann::json collections) {
        return nlohmann::json{{"gold", gold}, {"level", level}, {"dayLoginCount", dayLoginCount},
                              {"lastDayLogin", TODAY}, {"collections", std::move(collections)}};
    };
    enum { HAS_UNLOCKED = 1, HAS_CLAIM = 2 };
    // The clicks come at 4 s or later because the home screen is up at 3.5 s, and the dump leaves
    // time for what they start. The starting values make the result plain: 600 gold less a price
    // of 500 must leave 100. The fallback values in the tests are ones that fail, so a missing key
    // never passes as progress.
    std::vector<ProgressCase> cases = {
        {"first start", nullptr, false, "", 0.5, "day one and the starting items",
         [](const nlohmann::json& r) {
             // The expected count is 0, so the fallback has to be something else.
             return r.value("dayLoginCount", -9) == 0 && r.value("lastDayLogin", 0) == TODAY &&
                    StatusOf(r, 1) == HAS_CLAIM && StatusOf(r, 2) == HAS_CLAIM && StatusOf(r, 3) == HAS_CLAIM;
         }},
        {"a level won", nullptr, true, "", 0.1, "level 2",
         [](const nlohmann::json& r) { return r.value("level", 0) == 2; }},
        {"the win's gold claimed", nullptr, true, "{\"at\":%Q,\"do\":\"click\",\"target\":\"WinPanel//claimBtn\"}\n",
         7, "more gold than the run's coins",
         [](const nlohmann::json& r) { return r.value("level", 0) == 2 && r.value("gold", 0) > 20; }},
        {"a purchase", record(600, 0, 0, nlohmann::json::array()), false,
         Line(4, "\"do\":\"click\",\"target\":\"shopBtn\"") + Line(5, "\"do\":\"click\",\"target\":\"StorePanel//purchaseBtn\""),
         9, "one item bought for 500",
         [](const nlohmann::json& r) { return r.value("buyShopCount", 0) == 1 && r.value("gold", 0) == 100; }},
        {"free gold", record(0, 0, 0, nlohmann::json::array()), false,
         Line(4, "\"do\":\"click\",\"target\":\"shopBtn\"") + Line(5, "\"do\":\"click\",\"target\":\"StorePanel//watchAdsBtn\""),
         9, "the advertisement's 100 gold",
         [](const nlohmann::json& r) { return r.value("gold", 0) == 100 && r.value("timeCdWatchAds", 0) > 0; }},
        {"a daily reward", record(0, 0, 1, {Entry(10, "cat_4", HAS_UNLOCKED, 1, 2)}), false,
         Line(4, "\"do\":\"click\",\"target\":\"dailyRewardBtn\"") +
             Line(5, "\"do\":\"click\",\"target\":\"DailyRewardPopup//DailyReward\""),
         9, "the day's item claimed", [](const nlohmann::json& r) { return StatusOf(r, 10) == HAS_CLAIM; }},
        {"an item claimed", record(0, 4, 0, nlohmann::json::array()), false,
         Line(4, "\"do\":\"click\",\"target\":\"collectionBtn\"") + Line(5, "\"do\":\"click\",\"target\":\"SkinPanel//cat_2\"") +
             Line(6, "\"do\":\"click\",\"target\":\"RewardPanel//claimBtn\""),
         7, "the earned item claimed", [](const nlohmann::json& r) { return StatusOf(r, 4) == HAS_CLAIM; }},
    };
    // Settings wait for a pause or a quit; these signals are a quit.
    for (int sig : {SIGTERM, SIGHUP})
        cases.push_back({"the sound switched off", record(0, 0, 0, nlohmann::json::array()), false,
                         Line(4, "\"do\":\"click\",\"target\":\"settingBtn\"") +
                             Line(5, "\"do\":\"click\",\"target\":\"SettingPopup//toggleSfx\""),
                         6, "sound off", [](const nlohmann::json& r) { return r.value("sound", true) == false; }, sig});
    int bad = SeveralCopies(o, root, win, quitAt);
    // A failed case does not stop the others; each prints its own reason, and one run shows them
    // all.
    for (const ProgressCase& c : cases) bad += !RunProgressCase(o, root, c, win, quitAt);
    std::printf("%zu kills right after progress or a change (SIGKILL, SIGTERM, SIGHUP): %d lost it\n", cases.size(), bad);
    return bad ? 1 : 0;
}

}  // namespace

// Works in three stages on one temporary folder: a whole run that sets the baseline, the random
// kills on the data it left, and then the progress cases in folders of their own. Returns 2 for a
// wrong command line and 1 for any failed check.
int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::fprintf(stderr, "usage: tiptoe_kill_test --game PATH --solve PATH [--kills N] [--seed S] [--saves K]\n");
        return 2;
    }
    // The process id in the name keeps two tests running at the same time out of each other's
    // folder.
    fs::path dir = fs::temp_directory_path() / ("tiptoe-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    fs::path script = dir / "saves.jsonl";
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before a game starts.
    std::ofstream(script) << Script(o.saves);
    fs::path data = dir / "data";

    // One run to the end: it must finish, and it says how long a run lasts.
    auto t0 = std::chrono::steady_clock::now();
    int status = 0;
    ::waitpid(Start(o, data, script), &status, 0);
    double runSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the game did not finish its script (status %d)\n", status);
        return 1;
    }
    Check first = Inspect(data);
    // Each scripted save comes after a jump of one day, so 60 saves must bring the count to 60 at
    // least. A lower count would mean that the script did not do its work, and the kills would
    // prove little.
    if (!first.ok || first.dayLoginCount < o.saves) {
        std::fprintf(stderr, "a whole run left no sound record: %s (login count %d)\n", first.why.c_str(),
                     first.dayLoginCount);
        return 1;
    }

    // The same seed gives the same series of delays, though the point the game has reached by then
    // still varies a little.
    std::mt19937 rng(o.seed);
    // The range goes a tenth past the measured run, so that the final save and the exit are
    // covered too. For a run of 7 s the delays go up to 7.7 s. A game that has already ended stays
    // unreaped until the waitpid, so its pid still belongs to it when the signal is sent.
    std::uniform_real_distribution<double> when(0.0, runSeconds * 1.1);
    int bad = 0, regressed = 0, midWrite = 0;
    int last = first.dayLoginCount;
    for (int k = 0; k < o.kills; ++k) {
        pid_t pid = Start(o, data, script);
        std::this_thread::sleep_for(std::chrono::duration<double>(when(rng)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        for (const auto& e : fs::directory_iterator(data)) {
            std::string name = e.path().filename().string();
            // A kill in the middle of a write may leave such a file, so it is counted for the
            // report and does not affect the exit code. A count above 0 shows that some kills did
            // hit a write.
            midWrite += name.rfind("prefs.json.~", 0) == 0;
        }
        Check c = Inspect(data);
        if (!c.ok) {
            ++bad;
            std::fprintf(stderr, "kill %d: %s\n", k + 1, c.why.c_str());
            // Leaves the last count as it was, so the next readable record is still compared with
            // the last good one.
            continue;
        }
        if (c.dayLoginCount < last) {
            ++regressed;
            std::fprintf(stderr, "kill %d: the login count went back from %d to %d\n", k + 1, last, c.dayLoginCount);
        }
        // Taken over even after a step back, so one loss is reported once and not again after
        // every later kill.
        last = c.dayLoginCount;
    }
    std::printf("%d kills (a run lasts %.3f s): %d unreadable or missing, %d went back, %d left a half-written "
                "temporary file\n",
                o.kills, runSeconds, bad, regressed, midWrite);
    int progress = ProgressKills(o, dir);
    // The folder goes whatever the result was; the messages printed above are what remains of a
    // failure.
    fs::remove_all(dir);
    return bad || regressed || progress ? 1 : 0;
}
