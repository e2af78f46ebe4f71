#include "game_process.h"

namespace {
// The second level: the first one's hint carries a cat that does as it says past the dog.
const char* COMMON = " --headless --level 1 --now 2026-12-23T12:30:00 --seed 1 --trace - --ads complete";

// Caught on an early level and asking for the continue late in the offer: the popup's countdown
// and its reload must not run on behind the advertisement.
TEST(AdvertisementPause, ALateContinueIsKeptAndTheRunGoesOn) {
    std::string script = WriteScript("late-continue",
                                     "{\"at\":4,\"do\":\"click\",\"target\":\"HomeScreenPanel/startBtn\"}\n"
                                     "{\"at\":13,\"do\":\"click\",\"target\":\"continueBtn\"}\n"
                                     "{\"at\":15,\"do\":\"press\"}\n{\"at\":15.5,\"do\":\"release\"}\n"
                                     "{\"at\":19,\"do\":\"quit\"}\n");
    GameResult r = RunGame("--data-dir " + DataDir("late-continue") + " --script " + script + COMMON);
    ASSERT_EQ(r.code, 0) << r.err;
    int gameplayLoads = 0;
    for (auto& e : r.Events("scene")) gameplayLoads += e["name"] == "Gameplay";
    EXPECT_EQ(gameplayLoads, 1) << "no reload";
    auto caught = r.Events("caught");
    ASSERT_EQ(caught.size(), 1u);

    double shownAt = -1, rewardAt = -1;
    int64_t shownFrame = -1, rewardFrame = -1;
    for (auto& e : r.Events("ad")) {
        if (e["action"] == "show") shownAt = e["t"], shownFrame = e["frame"];
        if (e["action"] == "reward") rewardAt = e["t"], rewardFrame = e["frame"];
    }
    ASSERT_GE(shownAt, 13.0);
    ASSERT_GE(rewardAt, 0) << "the advertisement was watched";
    EXPECT_NEAR(rewardAt, shownAt, 0.02) << "game time stands still behind the advertisement";
    EXPECT_LE(rewardFrame - shownFrame, 1);

    auto state = r.Events("state").back();
    EXPECT_GT(state["distance"].get<double>(), caught[0]["distance"].get<double>() + 1) << "the cat ran on";
    EXPECT_EQ(state["hasDetected"], false);
}
}  // namespace
