#include "tools/planner.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "data/level.h"
#include "data/level_generator.h"
#include "platform/core/trace.h"
#include "shipped_levels.h"
#include <nlohmann/json.hpp>

using namespace eng;

namespace fs = std::filesystem;

namespace {
std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

int RunBinary(const char* binary, const std::string& args) {
    int status = std::system((std::string(binary) + " " + args).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ScratchFolder {
public:
    ScratchFolder() : path_(fs::temp_directory_path() / ("tiptoe-planner-test-" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder() { fs::remove_all(path_); }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};
}  // namespace

// Every level that ships is won by the script the planner prints, replayed from a fresh record,
// and on another day than the one it was planned on. In chunks of ten, so they run side by side.
constexpr int SHIPPED_CHUNK = 10, SHIPPED_CHUNKS = 6;
class ShippedLevelsWon : public testing::TestWithParam<int> {};

TEST(PlannerTest, ShipsAtLeastSixtyLevels) { EXPECT_GE(ShippedLevels().size(), 60u); }

TEST_P(ShippedLevelsWon, EveryShippedLevelIsWonByItsScript) {
    std::vector<Level> levels = ShippedLevels();
    CommandLine planned = PlannedAt("2026-03-10T12:00:00");
    CommandLine otherDay = PlannedAt("2027-11-28T23:59:00");
    // The last chunk takes every level past the others, however many ship.
    int from = GetParam() * SHIPPED_CHUNK;
    int to = GetParam() == SHIPPED_CHUNKS - 1 ? static_cast<int>(levels.size()) : from + SHIPPED_CHUNK;
    for (int n = from; n < to && n < static_cast<int>(levels.size()); ++n) {
        SCOPED_TRACE("level index " + std::to_string(n) + " (number " + std::to_string(levels[n].level) + ")");
        Planner::Result r = Planner::Solve(planned, n);
        ASSERT_TRUE(r.won) << r.why;
        EXPECT_EQ(r.script.rfind("{\"at\":", 0), 0u) << r.script;
        EXPECT_NE(r.script.find("\"do\":\"click\",\"target\":\"startBtn\"}\n"), std::string::npos) << r.script;
        EXPECT_NE(r.script.find("\"do\":\"quit\""), std::string::npos);

        // Solve has replayed the script already; another day's replay for a spread of levels keeps
        // the sanitizer builds quick.
        if (n % 4 != 0 && n + 1 != static_cast<int>(levels.size())) continue;
        Trace::SetCapture(true);
        Trace::ClearCaptured();
        std::string why;
        bool won = Planner::Replay(otherDay, n, r.script, why);
        std::vector<Trace::Json> wins = Trace::Events("win"), states = Trace::Events("state"),
                                 caught = Trace::Events("caught");
        Trace::SetCapture(false);
        Trace::ClearCaptured();
        EXPECT_TRUE(won) << why;
        EXPECT_EQ(wins.size(), 1u);
        EXPECT_TRUE(caught.empty());
        ASSERT_FALSE(states.empty());
        EXPECT_EQ(states.back()["record"]["level"], n + 1);
    }
}
INSTANTIATE_TEST_SUITE_P(Chunks, ShippedLevelsWon, testing::Range(0, SHIPPED_CHUNKS));

TEST(PlannerTest, SaysWhyWhenThereIsNoSuchLevel) {
    int count = LevelGenerator::MAX_NUMBER;
    Planner::Result r = Planner::Solve(PlannedAt("2026-03-10T12:00:00"), count);
    EXPECT_FALSE(r.won);
    EXPECT_TRUE(r.script.empty());
    EXPECT_NE(r.why.find("no level " + std::to_string(count)), std::string::npos) << r.why;
}

// The tool as a level designer would use it: it prints the script, a plain replay of the game
// without --now on a fresh data folder wins with it; a level that cannot be is refused with a reason.
TEST(PlannerTest, TheToolPrintsAScriptThatReplaysToAWin) {
    ScratchFolder dir;
    const int level = 1;
    fs::path script = dir / "script.jsonl", trace = dir / "trace.jsonl", err = dir / "err";
    ASSERT_EQ(RunBinary(TIPTOE_SOLVE_BINARY, std::to_string(level) + " >" + script.string() + " 2>" + err.string()), 0)
        << Slurp(err);
    ASSERT_EQ(RunBinary(TIPTOE_BINARY, "--headless --level " + std::to_string(level) + " --script " + script.string() + " --trace " +
                      trace.string() + " --data-dir " + (dir / "fresh").string() + " 2>/dev/null"),
              0);
    std::string events = Slurp(trace);
    EXPECT_NE(events.find("\"ev\":\"win\""), std::string::npos);
    EXPECT_EQ(events.find("\"ev\":\"caught\""), std::string::npos);
    std::string last = events.substr(events.rfind("{\"t\""));
    EXPECT_NE(last.find("\"ev\":\"state\""), std::string::npos);
    EXPECT_NE(last.find("\"level\":" + std::to_string(level + 1) + ","), std::string::npos) << last.substr(0, 200);

    EXPECT_EQ(RunBinary(TIPTOE_SOLVE_BINARY, "-1 >" + script.string() + " 2>" + err.string()), 2);
    EXPECT_TRUE(Slurp(script).empty());
    EXPECT_NE(Slurp(err).find("not a level number"), std::string::npos) << Slurp(err);

    // The player's binary carries no planner.
    EXPECT_EQ(RunBinary(TIPTOE_BINARY, "--solve 1 >/dev/null 2>" + err.string()), 2);
    EXPECT_NE(Slurp(err).find("unknown option --solve"), std::string::npos) << Slurp(err);
}
