// Kills the game at random moments while it saves, again and again on one data folder, and
// checks after every kill that the stored record reads, has every key and never went back.
//
//   tiptoe_kill_test --game PATH [--kills N] [--seed S] [--saves K]
//
// The game plays a script that moves the clock a day and pauses (a save) K times, so the login
// count in the record only grows. Exit code 0 when every kill left a sound record.
#include "data/data_manager.h"
#include "data/player_data.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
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

struct Options {
    std::string game;
    int kills = 50;
    unsigned seed = 1;
    int saves = 60;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 >= argc) return false;
        std::string v = argv[++i];
        if (a == "--game") o.game = v;
        else if (a == "--kills") o.kills = std::atoi(v.c_str());
        else if (a == "--seed") o.seed = unsigned(std::strtoul(v.c_str(), nullptr, 10));
        else if (a == "--saves") o.saves = std::atoi(v.c_str());
        else return false;
    }
    return !o.game.empty() && o.kills >= 0 && o.saves > 0;
}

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
    int dayLoginCount = -2;
};

Check Inspect(const fs::path& dir) {
    Check c;
    bool exists = false;
    std::string text = Slurp(dir / "prefs.json", exists);
    if (!exists) {
        c.why = "missing";
        c.ok = false;
        return c;
    }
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
    auto raw = nlohmann::json::parse(recordText);
    const nlohmann::ordered_json keys = PlayerData().ToJson();
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        if (!raw.contains(it.key())) {
            c.ok = false;
            c.why = "record without \"" + it.key() + "\"";
            return c;
        }
    }
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".unreadable") != std::string::npos) {
            c.ok = false;
            c.why = "a file was set aside: " + e.path().filename().string();
            return c;
        }
    c.dayLoginCount = record.dayLoginCount;
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::fprintf(stderr, "usage: tiptoe_kill_test --game PATH [--kills N] [--seed S] [--saves K]\n");
        return 2;
    }
    fs::path dir = fs::temp_directory_path() / ("tiptoe-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    fs::path script = dir / "saves.jsonl";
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
    if (!first.ok || first.dayLoginCount < o.saves) {
        std::fprintf(stderr, "a whole run left no sound record: %s (login count %d)\n", first.why.c_str(),
                     first.dayLoginCount);
        return 1;
    }

    std::mt19937 rng(o.seed);
    std::uniform_real_distribution<double> when(0.0, runSeconds * 1.1);
    int bad = 0, regressed = 0, midWrite = 0;
    int last = first.dayLoginCount;
    for (int k = 0; k < o.kills; ++k) {
        pid_t pid = Start(o, data, script);
        std::this_thread::sleep_for(std::chrono::duration<double>(when(rng)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        midWrite += fs::exists(data / "prefs.json.tmp");
        Check c = Inspect(data);
        if (!c.ok) {
            ++bad;
            std::fprintf(stderr, "kill %d: %s\n", k + 1, c.why.c_str());
            continue;
        }
        if (c.dayLoginCount < last) {
            ++regressed;
            std::fprintf(stderr, "kill %d: the login count went back from %d to %d\n", k + 1, last, c.dayLoginCount);
        }
        last = c.dayLoginCount;
    }
    std::printf("%d kills (a run lasts %.3f s): %d unreadable or missing, %d went back, %d left a half-written "
                "temporary file\n",
                o.kills, runSeconds, bad, regressed, midWrite);
    fs::remove_all(dir);
    return bad || regressed ? 1 : 0;
}
