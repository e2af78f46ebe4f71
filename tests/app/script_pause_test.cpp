#include "game_process.h"

namespace {
const char* COMMON = " --headless --level 0 --now 2026-12-23T12:30:00 --seed 1 --trace -";
const char* START = "{\"at\":4,\"do\":\"click\",\"target\":\"HomeScreenPanel/startBtn\"}\n"
                    // A touch puts the first level's hold hint away.
                    "{\"at\":6,\"do\":\"press\"}\n{\"at\":6.1,\"do\":\"release\"}\n";

// A script plays the player: Escape stands the run still under the pause panel, the script goes
// on meanwhile (its clock counts the pause), and RESUME, clicked or Escape again, lets the run go on.
TEST(ScriptPause, EscapeThenResumeFromTheScript) {
    struct Case {
        const char* name;
        const char* resume;
    };
    for (const Case& c : {Case{"escape-resume-click", "{\"at\":9,\"do\":\"click\",\"target\":\"PausePanel//resumeBtn\"}\n"},
                            Case{"escape-resume-escape", "{\"at\":9,\"do\":\"key\",\"key\":\"escape\"}\n"}}) {
        SCOPED_TRACE(c.name);
        std::string script = WriteScript(c.name, std::string(START) +
                                                     "{\"at\":7,\"do\":\"key\",\"key\":\"escape\"}\n"
                                                     "{\"at\":7.5,\"do\":\"dump\"}\n"
                                                     "{\"at\":9,\"do\":\"dump\"}\n" +
                                                     c.resume +
                                                     "{\"at\":10,\"do\":\"dump\"}\n"
                                                     "{\"at\":10.5,\"do\":\"quit\"}\n");
        GameResult r = RunGame("--data-dir " + DataDir(c.name) + " --script " + script + COMMON);
        ASSERT_EQ(r.code, 0) << r.err;
        auto states = r.Events("state");
        ASSERT_EQ(states.size(), 4u);  // three dumps and the last line
        const auto &early = states[0], &late = states[1], &after = states[2];
        EXPECT_TRUE(early["isPlaying"].get<bool>());
        double pausedAt = early["t"];
        EXPECT_NEAR(pausedAt, 7.0, 0.05);
        // A second and a half of the script later the game has not moved.
        EXPECT_EQ(late["t"], early["t"]);
        EXPECT_EQ(late["frame"], early["frame"]);
        EXPECT_EQ(late["distance"], early["distance"]);
        // After RESUME the run goes on from where it stood: a second of the script is a second of game.
        EXPECT_NEAR(after["t"].get<double>(), pausedAt + 1, 0.05);
        EXPECT_GT(after["distance"].get<double>(), early["distance"].get<double>() + 0.5) << "the cat ran on";
        EXPECT_TRUE(after["isPlaying"].get<bool>());
        bool savedOnPause = false;
        for (auto& e : r.Events("save")) savedOnPause = savedOnPause || e["t"] == early["t"];
        EXPECT_TRUE(savedOnPause);
    }
}

// Under the player's pause the script's wait for a button still ends, so a run cannot hang.
TEST(ScriptPause, AMissingButtonDuringThePauseStillEndsTheRun) {
    std::string script = WriteScript("escape-missing", std::string(START) +
                                                           "{\"at\":7,\"do\":\"key\",\"key\":\"escape\"}\n"
                                                           "{\"at\":8,\"do\":\"click\",\"target\":\"nowhereBtn\"}\n");
    GameResult r = RunGame("--data-dir " + DataDir("escape-missing") + " --script " + script + COMMON);
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find("no button \"nowhereBtn\""), std::string::npos) << r.err;
}
}  // namespace
