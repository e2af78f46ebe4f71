#include "tools/sim_player.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "shipped_levels.h"

namespace {
std::string Output(const std::string& args, int& status) {
    std::string out;
    FILE* p = ::popen((std::string(TIPTOE_PLAY_BINARY) + " " + args + " 2>&1").c_str(), "r");
    if (!p) return out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    int st = ::pclose(p);
    status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return out;
}
}  // namespace

// Players who watch the screen win the first level; one who reacts too late loses the seventh
// (the first one's hint tells even a sleepy player to hold).
TEST(SimPlayerTest, WatchingTheScreenWinsTheFirstLevel) {
    CommandLine cmd = PlannedAt();
    for (const char* kind : {"expert", "typical", "newcomer"}) {
        SCOPED_TRACE(kind);
        SimPlayer::Profile who;
        ASSERT_TRUE(SimPlayer::ProfileNamed(kind, who));
        int wins = 0;
        for (uint64_t seed = 0; seed < 4; ++seed) wins += SimPlayer::Play(cmd, 0, who, seed).won;
        EXPECT_GE(wins, 3);
    }
    SimPlayer::Profile asleep;
    ASSERT_TRUE(SimPlayer::ProfileNamed("expert", asleep));
    asleep.reaction = 60;  // clamped to the slowest reaction, long after the cone is out
    SimPlayer::Outcome o = SimPlayer::Play(cmd, 6, asleep, 1);  // its first window closes 1.7 s after the sign
    EXPECT_FALSE(o.won);
    EXPECT_NE(o.why.find("caught"), std::string::npos) << o.why;
    EXPECT_FALSE(SimPlayer::ProfileNamed("robot", asleep));
}

// What a player reads as cover: touching pieces are one wall, also when the cat already stands
// over the first of them (it was once dropped, so a cat hidden across two boxes ran on).
TEST(SimPlayerTest, TouchingPiecesAreOneWallEvenUnderTheCat) {
    using S = SimPlayer::Span;
    struct Case {
        const char* what;
        std::vector<S> pieces;
        std::optional<float> run;  // from a cat spanning 0..1
    } cases[] = {
        {"hidden across two touching boxes", {{-0.5f, 0.6f}, {0.6f, 2.f}}, 0.f},
        {"hidden behind one box", {{-0.5f, 2.f}}, 0.f},
        {"a box ending under the cat, nothing after", {{-0.5f, 0.6f}}, std::nullopt},
        {"a box ending under the cat, a wall further on", {{-0.5f, 0.6f}, {3.f, 5.f}}, 3.5f},
        {"a wall ahead: aim into its middle", {{2.f, 4.f}}, 2.5f},
        {"a wall ahead, a long one: aim at most 0.9 into it", {{2.f, 9.f}}, 2.9f},
        {"too narrow to hide the cat", {{2.f, 2.9f}}, std::nullopt},
        {"passed", {{-3.f, -1.f}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<float> run = SimPlayer::RunToCover(0, 1, c.pieces);
        ASSERT_EQ(run.has_value(), c.run.has_value());
        if (run) {
            EXPECT_NEAR(*run, *c.run, 1e-4f);
        }
    }
}

// A press is timed to a cat the player watches reach its stop: a longer look than FULL_LOOK is
// no surer, so seeing the sign early (or reacting quickly) never makes the stop worse, and a
// glance is worse than a look. Skill orders the errors.
TEST(SimPlayerTest, APressIsNoWorseForALongerLook) {
    std::vector<double> errors;
    for (const char* kind : {"expert", "typical", "newcomer"}) {
        SCOPED_TRACE(kind);
        SimPlayer::Profile who;
        ASSERT_TRUE(SimPlayer::ProfileNamed(kind, who));
        const double settled = SimPlayer::PressError(who, SimPlayer::FULL_LOOK);
        for (double watched : {0.8, 1.5, 3.0, 6.0}) EXPECT_DOUBLE_EQ(SimPlayer::PressError(who, watched), settled) << watched;
        double before = SimPlayer::PressError(who, 0);
        for (double watched : {0.1, 0.25, 0.4}) {
            double e = SimPlayer::PressError(who, watched);
            EXPECT_LT(e, before) << watched;
            before = e;
        }
        EXPECT_GT(before, settled);
        EXPECT_GT(settled, 0);
        if (!errors.empty()) {
            EXPECT_GT(settled, errors.back());
        }
        errors.push_back(settled);
    }
}

// The tool prints a row per level with a share per kind, on several processes alike, and
// refuses what it cannot play.
TEST(SimPlayerTest, TheToolPrintsWinRatesPerLevel) {
    int status = -1;
    std::string one = Output("all 1 3 2 --now 2026-03-10T12:00:00", status);
    EXPECT_EQ(status, 0) << one;
    EXPECT_EQ(one.rfind("level expert typical newcomer", 0), 0u) << one;
    std::string rows = one.substr(one.find('\n') + 1);
    int n = 0;
    for (size_t at = 0; (at = rows.find('\n', at)) != std::string::npos; ++at) ++n;
    EXPECT_EQ(n, 3) << one;
    EXPECT_EQ(rows.rfind("1 ", 0), 0u) << one;
    EXPECT_EQ(Output("all 1 3 2 --jobs 3 --now 2026-03-10T12:00:00", status), one);

    for (const char* bad : {"robot 1 2 2", "expert 2 1 2", "expert 1 2 0", "expert 1 2", "expert 1 2 2 --jobs"}) {
        SCOPED_TRACE(bad);
        Output(bad, status);
        EXPECT_EQ(status, 2);
    }
}
