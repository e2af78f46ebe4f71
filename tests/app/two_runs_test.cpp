#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/command_line.h"
#include "platform/backend/session.h"
#include "platform/core/engine.h"
#include "platform/core/memory_store.h"
#include "scenes/game_setup.h"

using namespace eng;

namespace {
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A level played in this process, its trace written to `trace`.
void Play(const fs::path& dir, const std::string& script, const fs::path& trace) {
    std::vector<std::string> args{"--headless", "--level", "1", "--script", script, "--trace", trace.string(),
                                  "--data-dir", (dir / "data").string(), "--now", "2026-12-23T12:30:00", "--seed", "7"};
    CommandLine cmd;
    std::string error;
    ASSERT_TRUE(CommandLine::Parse(args, cmd, error)) << error;
    Session s(cmd.run, GameSetup::Hooks(cmd), std::make_unique<MemoryStore>());
    ASSERT_TRUE(s.Start(error)) << error;
    while (!s.finished()) s.Frame(1.0 / 60, 1.0 / 60);
}

// The planner and the tests run many sessions in one process: whatever the first run leaves
// behind (a played level, a pause, a changed clock, the game's singletons and notices) must not
// reach the second, which starts as the process's first did.
TEST(TwoRuns, TheSecondRunInAProcessTracesAsTheFirst) {
    fs::path dir = fs::temp_directory_path() / ("tiptoe-two-runs-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string script = (dir / "script.jsonl").string();
    std::ofstream(script) << "{\"at\":4,\"do\":\"click\",\"target\":\"HomeScreenPanel/startBtn\"}\n"
                             "{\"at\":6,\"do\":\"press\"}\n{\"at\":6.1,\"do\":\"release\"}\n"
                             "{\"at\":7,\"do\":\"hold\",\"seconds\":1.5}\n"
                             "{\"at\":9,\"do\":\"key\",\"key\":\"escape\"}\n"
                             "{\"at\":9.5,\"do\":\"dump\"}\n"
                             "{\"at\":10,\"do\":\"key\",\"key\":\"escape\"}\n"
                             "{\"at\":10.5,\"do\":\"clock\",\"add_seconds\":90000}\n"
                             "{\"at\":12,\"do\":\"dump\"}\n"
                             "{\"at\":14,\"do\":\"quit\"}\n";
    Play(dir, script, dir / "first.jsonl");
    EXPECT_FALSE(Engine::Booted());
    Play(dir, script, dir / "second.jsonl");
    std::string first = ReadAll(dir / "first.jsonl"), second = ReadAll(dir / "second.jsonl");
    EXPECT_NE(first.find("\"state\""), std::string::npos) << "the run dumped its state";
    EXPECT_GT(std::count(first.begin(), first.end(), '\n'), 20) << first;
    EXPECT_EQ(first, second);
    fs::remove_all(dir);
}
}  // namespace
