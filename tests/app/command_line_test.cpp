/*
 * Starts the game binary with bad or scripted options and judges it from outside, by exit code,
 * error text and trace. A script is first written to a temporary file, its path goes into the
 * argument string, and RunGame returns once the process has ended. Exit 2 is expected for options
 * or scripts the game refuses, 3 for a click whose button never appears, and 0 for a finished run.
 */
#include "game_process.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {
using Result = GameResult;
}  // namespace

TEST(CommandLine, UnknownOptionPrintsUsageAndExits2) {
    Result r = RunGame("--headless --frobnicate");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("unknown option --frobnicate"), std::string::npos);
    EXPECT_NE(r.err.find("usage: tiptoe"), std::string::npos);
}

TEST(CommandLine, MalformedScriptLineNamesTheLineAndExits2) {
    // The scripts fail in turn for an unknown action, text that is not JSON, a missing time, a
    // time going back from 3 to 1, a click without a target and a key name the script does not
    // take.
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"{\"at\":1,\"do\":\"press\"}\n{\"at\":2,\"do\":\"jump\"}\n", "script line 2"},
        {"{\"at\":1,\"do\":\"press\"}\nnot json\n", "script line 2"},
        {"{\"do\":\"press\"}\n", "script line 1"},
        {"{\"at\":3,\"do\":\"press\"}\n{\"at\":1,\"do\":\"release\"}\n", "script line 2"},
        {"{\"at\":1,\"do\":\"click\"}\n", "script line 1"},
        {"{\"at\":1,\"do\":\"key\",\"key\":\"f5\"}\n", "key needs"},
    };
    int i = 0;
    for (auto& c : cases) {
        std::string path = WriteScript("bad" + std::to_string(i++), c.text);
        Result r = RunGame("--headless --seconds 1 --data-dir " + DataDir("bad") + " --script " + path);
        EXPECT_EQ(r.code, 2) << c.text;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST(CommandLine, SameScriptClockAndSeedGiveTheSameTrace) {
    std::string script = WriteScript("same", "{\"at\":0.5,\"do\":\"press\"}\n{\"at\":1,\"do\":\"dump\"}\n"
                                             "{\"at\":1.2,\"do\":\"clock\",\"add_seconds\":86400}\n"
                                             "{\"at\":1.5,\"do\":\"quit\"}\n");
    std::string common = " --headless --now 2026-12-23T12:30:00 --seed 7 --trace - --script " + script;
    // Separate empty folders keep what the first run saves from reaching the second and changing
    // its trace.
    Result a = RunGame("--data-dir " + DataDir("a") + common);
    Result b = RunGame("--data-dir " + DataDir("b") + common);
    EXPECT_EQ(a.code, 0);
    EXPECT_FALSE(a.out.empty());
    EXPECT_EQ(a.out, b.out);
    // The run ends with the state line, at the quit.
    std::string last = a.out.substr(a.out.rfind("{\"t\""));
    EXPECT_NE(last.find("\"ev\":\"state\""), std::string::npos);
    // The day added to the clock at 1.2 must not move the trace time, so the quit still falls at
    // 1.5.
    EXPECT_NE(last.find("\"t\":1.5"), std::string::npos);
}

TEST(CommandLine, ClickOnAMissingButtonStopsAfterTenSecondsWithExit3) {
    std::string script = WriteScript("missing", "{\"at\":0,\"do\":\"click\",\"target\":\"nowhere/btn\"}\n");
    Result r = RunGame("--headless --data-dir " + DataDir("m") + " --script " + script);
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find("nowhere/btn"), std::string::npos);
}
