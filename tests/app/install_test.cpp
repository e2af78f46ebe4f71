// The game installed into a prefix of its own runs from there, finding its assets beside itself.
#include "game_process.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {
std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Gives the command's exit code, or -1 when the shell did not exit normally, so a comparison with
// 0 fails then too.
int Shell(const std::string& cmd) {
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(InstallTest, InstalledGameRunsHeadlessFromItsPrefix) {
    fs::path root = GameTempPath("install");
    fs::remove_all(root);
    // The folder that holds the binary is taken as the build folder, because the install step
    // reads its rules from there.
    fs::path buildDir = fs::path(TIPTOE_BINARY).parent_path();
    ASSERT_EQ(Shell(std::string(TIPTOE_CMAKE) + " --install " + buildDir.string() + " --prefix " + root.string() +
                  " >/dev/null"),
              0);
    fs::path game = root / "bin" / "tiptoe";
    ASSERT_TRUE(fs::exists(game));
    EXPECT_TRUE(fs::exists(root / "share" / "tiptoe" / "assets" / "LevelData.json"));
    EXPECT_TRUE(fs::exists(root / "share" / "applications" / "tiptoe.desktop"));
    EXPECT_TRUE(fs::exists(root / "share" / "icons" / "hicolor" / "scalable" / "apps" / "tiptoe.svg"));

    // Run from elsewhere, so nothing is found through the working folder.
    fs::path out = root / "out", err = root / "err";
    std::string data = (root / "data").string();
    // The offscreen and dummy drivers let the run do without a display or a sound device. The two
    // outputs go to separate files so that the trace can be searched alone below.
    int code = Shell("cd / && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + game.string() +
                   " --headless --seconds 3 --data-dir " + data + " --trace - >" + out.string() + " 2>" + err.string());
    EXPECT_EQ(code, 0) << Slurp(err);
    std::string log = Slurp(err) + Slurp(out);
    EXPECT_EQ(log.find("missing"), std::string::npos) << log;
    EXPECT_EQ(log.find("cannot load"), std::string::npos) << log;
    // A log without complaints could also mean that nothing was loaded at all, so the trace must
    // mention a scene as well.
    EXPECT_NE(Slurp(out).find("\"scene\""), std::string::npos) << "no scene was loaded";

    EXPECT_EQ(Shell(game.string() + " --version >" + out.string()), 0);
    // A backward search from position 0 can match only at the very start, which makes this a test
    // for the prefix.
    EXPECT_EQ(Slurp(out).rfind("tiptoe ", 0), 0u) << Slurp(out);
    fs::remove_all(root);
}
}  // namespace
