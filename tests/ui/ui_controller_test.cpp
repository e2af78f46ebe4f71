/*
 * Checks what the interface controller does for several panels: counting the gold text, flying
 * gold icons, setting the collection mark, jumping to a level and listing the panels on show. The
 * tests load the interface as a scene of its own, put gold or items into the shared DataManager,
 * call the controller and then step frames of 1/60 s. Timing is judged by when callbacks and trace
 * events arrive, so the trace is cleared before a step whose events are counted.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/pool.h"
#include "foundation/pool_identify.h"
#include "foundation/smart_pool.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "ui/panels/home_screen_panel.h"
#include "ui/panels/topbar_panel.h"
#include "ui/widgets/notifi_btn.h"
#include "ui_test_fixture.h"

using namespace eng;

namespace {

using Status = SaveDataItem::ItemStatus;

SaveDataItem Entry(int id, Status status, ItemUnlockType unlock = ItemUnlockType::Level) {
    SaveDataItem e;
    e.SetData(id, "item_" + std::to_string(id), "Item " + std::to_string(id), status, ItemType::PlayerSkin, unlock);
    return e;
}

TEST_F(UiTest, GoldCounterCountsToTheNewAmountAndLandsOnItExactlyBothWays) {
    struct Case {
        int before, after;
    };
    UIController* ui = LoadUi();
    Text* txt = ui->topbarPanel->goldTxt;
    for (Case c : {Case{100, 357}, Case{500, 123}, Case{0, 1}, Case{1000, 999}}) {
        SCOPED_TRACE(std::to_string(c.before) + " -> " + std::to_string(c.after));
        // The effect is given no amounts, so it has to count from the gold before the last change
        // to the gold now. The first call sets that starting point, such as 100, and the second
        // the goal, 357.
        Data()->SetGold(c.before);
        Data()->SetGold(c.after);
        int calls = 0;
        std::vector<int> shown;
        ui->PlayChangeGoldEffect(txt, [&] { ++calls; });
        // The topbar text already jumped to the new amount in SetGold(). The effect must put it
        // back to the start within the call, or this first sample would be 357 and the next, lower
        // one would break the rising order.
        shown.push_back(std::stoi(txt->text));
        int frames = 0;
        // The limit of 120 frames, 2 s, turns a callback that never comes into a failed check
        // instead of an endless loop.
        while (calls == 0 && frames < 120) {
            Frame();
            ++frames;
            shown.push_back(std::stoi(txt->text));
        }
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(txt->text, std::to_string(c.after));
        // About half a second at 60 frames a second, whatever the amount.
        EXPECT_GE(frames, 28);
        EXPECT_LE(frames, 32);
        int lo = std::min(c.before, c.after), hi = std::max(c.before, c.after);
        // The number may neither overshoot the two amounts nor step backwards on its way.
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_GE(shown[i], lo);
            EXPECT_LE(shown[i], hi);
            if (i > 0 && c.after > c.before) {
                EXPECT_GE(shown[i], shown[i - 1]);
            }
            if (i > 0 && c.after < c.before) {
                EXPECT_LE(shown[i], shown[i - 1]);
            }
        }
        // A few more frames show that the callback does not come a second time.
        Frames(3);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(UiTest, GoldCounterWithNoChangeEndsWithinTheCall) {
    UIController* ui = LoadUi();
    Text* txt = ui->topbarPanel->goldTxt;
    Data()->SetGold(250);
    // Setting the same amount twice makes the old and the new gold equal, so there is nothing to
    // count.
    Data()->SetGold(250);
    // A marker: the later "250" can then only have been written by the effect.
    txt->text = "x";
    int calls = 0;
    ui->PlayChangeGoldEffect(txt, [&] { ++calls; });
    // Checked before any frame runs, so the callback must come from inside the call.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(txt->text, "250");
    ui->PlayChangeGoldEffect(txt, nullptr);  // no callback is fine
    Frame();
}

TEST_F(UiTest, TopbarGoldFollowsEveryChangeAtOnce) {
    UIController* ui = LoadUi();
    EXPECT_EQ(ui->topbarPanel->goldTxt->text, std::to_string(Data()->Gold()));
    Data()->SetGold(4321);
    // No frame lies between the change and this check, so the text must be updated during
    // SetGold().
    EXPECT_EQ(ui->topbarPanel->goldTxt->text, "4321");
}

TEST_F(UiTest, SpawnGoldCallsBackOnceWhenIconZeroLandsAndReturnsEveryIconToThePool) {
    UIController* ui = LoadUi();
    ASSERT_NE(ui->goldPrefab, nullptr);
    Transform* from = ui->homeScreenPanel->startBtn->transform();
    Transform* to = ui->topbarPanel->goldTxt->transform();
    // Climbs to the topmost parent, where the icons are expected to be attached while they fly.
    Transform* top = from;
    while (top->parent()) top = top->parent();
    Trace::ClearCaptured();
    double start = Time::time();
    int calls = 0;
    double calledAt = -1;
    float landedOffBy = -1;
    ui->SpawnGold(from, to, 1, 10, [&] {
        ++calls;
        calledAt = Time::time() - start;
        // Icons are named by their index. Finding "0" here also shows that the callback runs
        // before that icon goes back to the pool.
        Transform* zero = top->Find("0");
        ASSERT_NE(zero, nullptr);
        // Only x and y count; a difference in depth is not seen on screen.
        Vector3 d = zero->position() - to->position();
        landedOffBy = std::sqrt(d.x * d.x + d.y * d.y);
    });
    // They fly on top of the canvas: under the button they would take its disabled tint.
    EXPECT_GE(top->childCount(), 10);
    EXPECT_EQ(from->Find("0"), nullptr);
    Frames(150);  // 2.5 s: scatter 0.5 s plus at most 1.5 s of flight
    EXPECT_EQ(calls, 1);
    // The callback waits for one icon, which lands between 1 and 2 s after the call; the extra
    // 0.05 s allows for three frames.
    EXPECT_GE(calledAt, 1.0 - 1e-6);
    EXPECT_LE(calledAt, 2.0 + 0.05);
    EXPECT_LT(landedOffBy, 0.5f);
    // Every icon gave its pulse on landing, between 1 and 2 s after the call.
    auto pulses = Trace::Events("haptic");
    ASSERT_EQ(pulses.size(), 10u);
    for (auto& p : pulses) {
        EXPECT_EQ(p["ms"], 50);
        double t = p["t"].get<double>() - start;
        EXPECT_GE(t, 1.0 - 0.02);
        EXPECT_LE(t, 2.0 + 0.05);
    }
    for (int i = 0; i < top->childCount(); ++i)
        EXPECT_EQ(top->GetChild(i)->gameObject()->GetComponent<PoolIdentify>(), nullptr) << "an icon stayed out";

    // A second payout reuses the icons; without vibrations there is no pulse.
    Data()->playerData.vibrations = false;
    Trace::ClearCaptured();
    // The callback must still come with vibrations off, which brings the count to 2.
    ui->SpawnGold(from, to, 1, 10, [&] { ++calls; });
    Frames(150);
    EXPECT_EQ(calls, 2);
    // The pool numbers its objects as it makes them. Still at 10 after two payouts of ten, it made
    // nothing new for the second.
    EXPECT_EQ(SmartPool::Instance()->pools.at(ui->goldPrefab)->nextId, 10);
    EXPECT_TRUE(Trace::Events("haptic").empty());
}

TEST_F(UiTest, SpawnGoldOfNoIconsNeverCallsBack) {
    UIController* ui = LoadUi();
    int calls = 0;
    // The callback hangs on icon zero landing, and with a count of 0 or -3 there is no such icon.
    // A caller cannot rely on it to continue in that case.
    for (int count : {0, -3}) ui->SpawnGold(ui->homeScreenPanel->startBtn->transform(), ui->topbarPanel->goldTxt->transform(), 1, count, [&] { ++calls; });
    Frames(150);
    EXPECT_EQ(calls, 0);
}

TEST_F(UiTest, CollectionMarkShowsAnItemEarnedOrClaimedButNeverWorn) {
    struct Case {
        std::vector<Status> statuses;
        bool on;
    };
    UIController* ui = LoadUi();
    // One item in HasClaim or HasUnlocked is enough to light the mark, wherever it stands in the
    // list. Worn, locked or no items leave it off.
    for (const Case& c : {Case{{Status::HasClaim, Status::HasUsed, Status::HasUsed}, true},
                          Case{{Status::HasUsed, Status::HasUsed, Status::HasUnlocked}, true},
                          Case{{Status::HasUsed, Status::HasUsed}, false}, Case{{Status::Locked}, false},
                          Case{{}, false}}) {
        auto& col = Data()->playerData.collections;
        col.clear();
        for (size_t i = 0; i < c.statuses.size(); ++i) col.push_back(Entry(int(i) + 1, c.statuses[i]));
        // The collection was edited in place, so the mark has to be refreshed by hand.
        ui->SetNotifiCollectionBtn();
        EXPECT_EQ(ui->homeScreenPanel->collectionBtn->IsOnNotifiIcon(), c.on) << c.statuses.size();
    }
}

TEST_F(UiTest, OpeningTheSceneRefreshesTheCollectionMarkThroughTheLevelRule) {
    PlayerData record;
    record.collections = {Entry(900, Status::HasClaim)};
    // Stored before the scene loads. SetNotifiCollectionBtn() is not called by the test, so the
    // mark must come from opening the scene.
    StoreRecord(record);
    UIController* ui = LoadUi();
    EXPECT_TRUE(ui->homeScreenPanel->IsShowing());
    EXPECT_TRUE(ui->homeScreenPanel->collectionBtn->IsOnNotifiIcon());
}

TEST_F(UiTest, LevelShortcutIsHiddenAndTakesOnlyALevelNumberInRange) {
    UIController* ui = LoadUi();
    ASSERT_NE(ui->levelInput, nullptr);
    EXPECT_FALSE(ui->levelInput->gameObject()->activeInHierarchy());
    // Gives an accepted number a scene to go to; the active scene's name then tells whether the
    // jump happened.
    SceneManager::RegisterScene("Gameplay", [] { GameplayUi::Build(); });
    int levels = static_cast<int>(Data()->levels.size());
    // Makes sure that 3, the number accepted at the end, is a level of the list.
    ASSERT_GT(levels, 3);
    // Nothing, letters, a digit with a tail, a negative number, one that fits an int but is too
    // high, and one too large for an int. Each must leave both scene and level alone.
    for (const std::string& bad : std::vector<std::string>{"", "abc", "3x", "-1", "1000001", "9999999999999"}) {
        ui->levelInput->text = bad;
        ui->OnBtnSetLvClicked();
        Frame();
        EXPECT_EQ(SceneManager::ActiveSceneName(), "UiTest") << bad;
        EXPECT_EQ(Data()->CurLevel(), 0) << bad;
    }
    // Spaces around the number and a plus sign are accepted, unlike the tail in "3x".
    ui->levelInput->text = " +3 ";
    ui->OnBtnSetLvClicked();
    Frame();
    EXPECT_EQ(Data()->CurLevel(), 3);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Gameplay");
}

TEST_F(UiTest, PanelsTraceShowAndHideAndReportWhatIsShowing) {
    UIController* ui = LoadUi();
    auto names = ui->ShowingPanelNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "HomeScreenPanel"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "TopbarPanel"), names.end());
    // Loading the scene has already traced panels being shown; without this the count of one below
    // would not hold.
    Trace::ClearCaptured();
    ui->homeScreenPanel->Hide();
    auto events = Trace::Events("panel");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "HomeScreenPanel");
    EXPECT_EQ(events[0]["shown"], false);
    // The list is a snapshot, so it has to be fetched again after the change.
    names = ui->ShowingPanelNames();
    EXPECT_EQ(std::find(names.begin(), names.end(), "HomeScreenPanel"), names.end());
}

}  // namespace
