// A week of play: a start each day, a level won each day, the store and the daily list visited.
// The stored record must account for every gold change the trace saw, and no item goes back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "data/data_manager.h"
#include "gameplay/gameplay_controller.h"
#include "platform/backend/backend_ports.h"
#include "platform/backend/platform_wiring.h"
#include "platform/backend/session.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include "scenes/game_setup.h"
#include "tools/planner.h"
#include "ui/ui_controller.h"

using namespace eng;

namespace fs = std::filesystem;

namespace {
constexpr double DT = 1.0 / 60;
constexpr int DAYS = 7;

// A winning script: the frame of its start click and its presses and releases, in frames after
// that click (the fixed physics step keeps its phase only when the frame grid is kept too).
struct WinningRun {
    int64_t clickFrame = 0;
    std::vector<std::pair<int64_t, bool>> steps;
};

int64_t FrameOf(double at) { return static_cast<int64_t>(std::ceil(at * 60 - 1e-6)); }

WinningRun ReadRun(const std::string& script) {
    WinningRun run;
    std::istringstream in(script);
    std::string line;
    bool started = false;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        auto j = nlohmann::json::parse(line);
        std::string what = j["do"];
        double at = j["at"];
        if (what == "click") {
            run.clickFrame = FrameOf(at);
            started = true;
        }
        if ((what == "press" || what == "release") && started)
            run.steps.push_back({FrameOf(at) - run.clickFrame, what == "press"});
    }
    return run;
}

class StoreWeek : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("tiptoe-week-" + std::to_string(::getpid()));
    std::unique_ptr<Session> s;

    void SetUp() override {
        Log::SetQuiet(true);
        fs::remove_all(dir);
    }
    void TearDown() override {
        s.reset();
        fs::remove_all(dir);
        Trace::SetCapture(false);
        Trace::ClearCaptured();
    }

    void Frames(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5) && !s->finished(); ++i) s->Frame(DT, DT);
    }
    static bool Showing(const std::string& panel) {
        if (!Object::FindInScene<UIController>()) return false;
        auto names = UIController::Instance()->ShowingPanelNames();
        return std::find(names.begin(), names.end(), panel) != names.end();
    }
    // Clicks `target` once it can be pressed; false if it never could within `seconds`.
    bool ClickWhenThere(const std::string& target, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (s->Click(target)) {
                Frames(3 * DT);
                return true;
            }
            s->Frame(DT, DT);
        }
        return false;
    }
    // The popups a start or a reload may bring: claim what is offered, decline the rating.
    void Settle() {
        for (int i = 0; i < 60 * 30; ++i) {
            if (Showing("RewardPanel")) {
                ClickWhenThere("RewardPanel//claimBtn", 3);
                Frames(1.5);
            } else if (Showing("RateUsPopup")) {
                ClickWhenThere("RateUsPopup//noThanksBtn", 3);
            } else if (!Showing("StartUnlockDailyPopup") && !Showing("UnlockItemPopup")) {
                return;
            }
            s->Frame(DT, DT);
        }
    }
    static int Reloads() {
        int n = 0;
        for (auto& e : Trace::Events("scene")) n += e["name"] == "Gameplay";
        return n;
    }
    nlohmann::json StoredRecord() const {
        std::ifstream in(dir / "prefs.json");
        nlohmann::json prefs = nlohmann::json::parse(in);
        return nlohmann::json::parse(prefs["PlayerData"].get<std::string>());
    }
};

TEST_F(StoreWeek, StoredGoldIsEveryPaymentMinusEveryPurchaseAndNoItemGoesBack) {
    const int64_t monday = 1798027200;  // noon of a fixed day
    std::vector<WinningRun> runs;
    for (int d = 0; d < DAYS; ++d) {
        CommandLine plan;
        plan.run.now = monday;
        Planner::Result r = Planner::Solve(plan, d);
        ASSERT_TRUE(r.won) << "level " << d << ": " << r.why;
        runs.push_back(ReadRun(r.script));
    }

    Trace::SetCapture(true);
    Trace::ClearCaptured();
    std::map<int, int> statusSeen;
    for (int d = 0; d < DAYS; ++d) {
        SCOPED_TRACE("day " + std::to_string(d));
        CommandLine cmd;
        cmd.run.headless = true;
        cmd.run.dataDir = dir.string();
        cmd.run.now = monday + int64_t(d) * 86400;
        cmd.run.seed = 7;
        cmd.run.adsMode = "complete";
        cmd.run.adsSeconds = 1;
        cmd.run.seconds = 100000;
        s.reset();  // yesterday's game has quit and let go of the folder
        s = std::make_unique<Session>(cmd.run, GameSetup::Hooks(cmd));
        std::string error;
        ASSERT_TRUE(s->Start(error)) << error;
        for (int i = 0; i < 60 * 10 && !Showing("HomeScreenPanel"); ++i) s->Frame(DT, DT);
        ASSERT_TRUE(Showing("HomeScreenPanel"));
        Frames(1);  // the menu's first frames bring the day's announcement
        Settle();

        // The day's level, pressed and released as its winning script says.
        const WinningRun& run = runs[d];
        while ((Time::frameCount() - run.clickFrame) % 6 != 0) s->Frame(DT, DT);
        Vector2 at;
        ASSERT_TRUE(PlatformWiring::Ports().findButton("HomeScreenPanel/startBtn", at));
        ASSERT_TRUE(s->Click("HomeScreenPanel/startBtn"));
        const int64_t clicked = Time::frameCount();
        size_t next = 0;
        GameplayController* gc = GameplayController::Instance();
        for (int i = 0; i < 60 * 120 && !gc->hasFinish && !gc->hasDetected; ++i) {
            while (next < run.steps.size() && Time::frameCount() - clicked >= run.steps[next].first)
                s->SetPointer(run.steps[next++].second, at);
            s->Frame(DT, DT);
            if (i == 2) {
                ASSERT_TRUE(gc->isPlaying) << "the start click did not reach the button";
            }
        }
        s->SetPointer(false, at);
        ASSERT_TRUE(gc->hasFinish) << (gc->hasDetected ? "caught" : "not at the finish");

        // The win panel's gold (and any item it offers), then the reload to the menu.
        int reloads = Reloads();
        for (int i = 0; i < 60 * 30 && Reloads() == reloads; ++i) {
            if (Showing("RewardPanel") || Showing("UnlockItemPopup")) {
                Settle();
            } else {
                s->Click("WinPanel//claimBonusBtn");  // free on the first levels, then for an advertisement
            }
            Frames(0.1);
        }
        ASSERT_GT(Reloads(), reloads);
        Frames(0.5);
        Settle();

        // The store: free gold, then a buy when it can be afforded.
        ASSERT_TRUE(ClickWhenThere("HomeScreenPanel//shopBtn", 2));
        Frames(4);
        EXPECT_TRUE(ClickWhenThere("StorePanel//watchAdsBtn", 1));  // a day later it is always ready
        Frames(3);
        if (s->Click("StorePanel//purchaseBtn")) Frames(9);
        ASSERT_TRUE(ClickWhenThere("StorePanel//backBtn", 2));

        // The daily list: claim the first earned row, if any.
        ASSERT_TRUE(ClickWhenThere("HomeScreenPanel//dailyRewardBtn", 2));
        Frames(0.5);
        if (s->Click("DailyRewardPopup//DailyReward")) Frames(2.5);
        ASSERT_TRUE(ClickWhenThere("DailyRewardPopup//confirmBtn", 2));
        Frames(0.5);
        s->Finish();

        nlohmann::json rec = StoredRecord();
        EXPECT_EQ(rec["dayLoginCount"], d);
        EXPECT_EQ(rec["level"], d + 1);
        for (auto& e : rec["collections"]) {
            int id = e["id"], status = e["status"];
            auto seen = statusSeen.find(id);
            if (seen != statusSeen.end()) {
                EXPECT_GE(status, seen->second) << "item " << id;
            }
            statusSeen[id] = status;
        }
        for (auto& [id, status] : statusSeen) {
            bool still = false;
            for (auto& e : rec["collections"]) still = still || e["id"] == id;
            EXPECT_TRUE(still) << "item " << id << " left the collection";
        }
    }

    int paid = 0, spent = 0, purchases = 0;
    for (auto& e : Trace::Events("gold")) {
        int delta = e["after"].get<int>() - e["before"].get<int>();
        EXPECT_GE(e["after"].get<int>(), 0);
        if (delta > 0) paid += delta;
        if (delta < 0) {
            spent -= delta;
            ++purchases;
        }
    }
    nlohmann::json rec = StoredRecord();
    EXPECT_GT(paid, 0);
    EXPECT_GT(purchases, 0) << "the week should afford at least one buy";
    EXPECT_EQ(rec["gold"], paid - spent);
    EXPECT_EQ(rec["buyShopCount"], purchases);
    int shopOwned = 0;
    for (auto& e : rec["collections"]) shopOwned += e["unlockType"] == 3;
    EXPECT_GE(shopOwned, purchases);  // a gift on the street may hand over a store item too
}

}  // namespace
