#include <gtest/gtest.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include "virtual_display.h"

namespace {
namespace fs = std::filesystem;

// A second copy started a moment after the first asks the copy holding the folder's lock to raise
// its window: the first must live through that ask from the moment it holds the lock, its window
// not yet open, or the copy that saves is gone and the one left plays for nothing.
TEST(SecondCopy, TheCopyHoldingTheLockLivesThroughTheRaiseAskWhileItsWindowOpens) {
    VirtualDisplay display;
    REQUIRE_DISPLAY(display);
    fs::path dir = fs::temp_directory_path() / ("tiptoe-second-copy-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string data = (dir / "data").string(), cache = (dir / "cache").string();
    pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
        ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        std::string log = (dir / "err").string();
        if (std::freopen(log.c_str(), "w", stderr)) std::freopen(log.c_str(), "a", stdout);
        ::execl(TIPTOE_BINARY, TIPTOE_BINARY, "--seconds", "1", "--data-dir", data.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // The ask comes as soon as the lock file names the holder, as a second copy's would.
    bool asked = false, ended = false;
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!asked && std::chrono::steady_clock::now() < deadline) {
        std::ifstream lock(fs::path(data) / ".lock");
        int holder = 0;
        if (lock >> holder && holder == game) asked = ::kill(game, SIGUSR1) == 0;
        else if ((ended = ::waitpid(game, &status, WNOHANG) == game)) break;
        else std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (!ended) {
        ASSERT_EQ(::waitpid(game, &status, 0), game);
    }
    EXPECT_TRUE(asked) << "the game never named itself in its lock file";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status)) : "exit " + std::to_string(WEXITSTATUS(status)));
    if (!HasFailure()) fs::remove_all(dir);
}
}  // namespace
