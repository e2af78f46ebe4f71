/*
 * Tests of the manager that holds the player's record and the game's lists: how it loads them,
 * counts login days, unlocks items, handles gold and decides when to save. A manager reads its
 * record and assets as it is created, so a test first fills Prefs or switches the asset folder and
 * then calls Instance() or Early(). Time moves only when a test steps a frame or shifts the device
 * clock. Results are read from the manager's own fields, the text in Prefs, the captured "save"
 * events and the log lines.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/device_clock.h"
#include "platform/core/engine.h"
#include "support/test_engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/memory_store.h"
#include "platform/core/object.h"
#include "platform/core/prefs.h"
#include "platform/core/resources.h"
#include "platform/core/scene_manager.h"
#include "platform/core/template.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>

using namespace eng;

namespace fs = std::filesystem;

namespace {

using Status = SaveDataItem::ItemStatus;

// 10 March at noon: day 69 of the year, far from any time-zone edge.
constexpr int TODAY = 69;

// The names follow from the id, so Item(3, ...) is "item_3" shown as "Item 3", which the level
// rule test expects to find copied into the record. `count` is the threshold of the unlock rule: a
// level for Level items, a number of login days for DailyLogin ones.
ItemData Item(int id, ItemUnlockType unlock, int count) {
    ItemData item;
    item.id = id;
    item.name = "item_" + std::to_string(id);
    item.displayname = "Item " + std::to_string(id);
    item.type = ItemType::PlayerSkin;
    item.unlocktype = unlock;
    item.count = count;
    return item;
}

// The record's side of Item(), with the same names for the same id, so a catalogue item and its
// entry match.
SaveDataItem Entry(int id, Status status, ItemUnlockType unlock = ItemUnlockType::Level) {
    SaveDataItem e;
    e.SetData(id, "item_" + std::to_string(id), "Item " + std::to_string(id), status, ItemType::PlayerSkin, unlock);
    return e;
}

class DataManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();  // at noon on 10 March
        // The scene's build function does nothing, so loading it cannot create the manager before
        // the test has stored its record.
        SceneManager::RegisterScene("Empty", [] {});
        SceneManager::LoadNow("Empty");
    }
    // The engine goes down while the copied assets still exist. `assetDir` stays empty in tests
    // that use the shipped assets, and then there is nothing to delete.
    void TearDown() override {
        EngineTest::TearDown();
        if (!assetDir.empty()) fs::remove_all(assetDir);
    }

    // Must run before the manager is created, or the record in Prefs is not the one it starts
    // from.
    static void Store(const PlayerData& record) { Prefs::SetString("PlayerData", record.Dump()); }
    static std::string Stored(const std::string& key = "PlayerData") { return Prefs::GetString(key); }

    // A copy of the shipped assets in which the named files can be replaced or removed.
    void UseAssetCopy() {
        // Sprite folders are cached by path, so every copy gets a path of its own.
        static int copies = 0;
        // The process id keeps test processes running side by side apart, and the counter does the
        // same for copies within one process: the first copy in process 4711 ends in "_4711_1".
        assetDir = (fs::temp_directory_path() /
                    ("tiptoe_dm_" + std::to_string(::getpid()) + "_" + std::to_string(++copies)))
                       .string();
        // A folder left by an earlier process with the same id has to go first, since fs::copy
        // without an overwrite option fails on files that already exist.
        fs::remove_all(assetDir);
        fs::copy(TIPTOE_ASSET_DIR, assetDir, fs::copy_options::recursive);
        // Assets are looked up here from now on, so call this before the first Instance() or
        // Early().
        Resources::SetRoot(assetDir);
    }
    // The path is relative to the copy, so UseAssetCopy() has to come first. An existing file is
    // replaced, but a missing folder is not created. The temporary stream closes at the end of the
    // statement, so the text is on disk before the manager reads it.
    void WriteAsset(const std::string& file, const std::string& text) { std::ofstream(assetDir + "/" + file) << text; }

    // Root of this test's own asset copy; empty until UseAssetCopy() sets it.
    std::string assetDir;
};

TEST_F(DataManagerTest, FirstStartSavesTheDefaultRecordAtOnceAndCountsTodayAsDayZero) {
    DataManager* dm = DataManager::Instance();

    // Saved once, as the player first has it: with the bonus items and day zero.
    EXPECT_EQ(Stored(), dm->playerData.Dump());
    // Creating the manager writes the record a single time, not once for the defaults and again
    // after the bonus items.
    EXPECT_EQ(Trace::Events("save").size(), 1u);

    EXPECT_EQ(dm->playerData.dayLoginCount, 0);
    EXPECT_EQ(dm->playerData.lastDayLogin, TODAY);
    // The expected ids are gathered from the shipped catalogue, so the test holds when bonus items
    // are added. Their order matters too: the record lists them as the catalogue does.
    std::vector<int> bonus;
    for (const ItemData& item : dm->itemDatas)
        if (item.unlocktype == ItemUnlockType::Bonus) bonus.push_back(item.id);
    ASSERT_FALSE(bonus.empty());
    ASSERT_EQ(dm->playerData.collections.size(), bonus.size());
    for (size_t i = 0; i < bonus.size(); ++i) {
        EXPECT_EQ(dm->playerData.collections[i].id, bonus[i]);
        EXPECT_EQ(dm->playerData.collections[i].status, Status::HasClaim);
    }
    EXPECT_FALSE(dm->levels.empty());
    EXPECT_FALSE(dm->shopDatas.empty());
    EXPECT_FALSE(dm->windRewardDatas.empty());
    EXPECT_FALSE(dm->canShowRatePopup);
}

// The rule asks whether the stored day differs from today, not whether it is earlier. With today
// at 69, a stored 300 raises the count from 4 to 5 just as 68 does, which is what carries the
// count over a new year.
TEST_F(DataManagerTest, LoginDayCountsOnlyADifferentDayOfTheYear) {
    struct Case {
        int lastDayLogin;
        int expectedCount;
    };
    // Same day; the day before; a day later in the year (last year's); the first start's 0.
    for (Case c : {Case{TODAY, 4}, Case{TODAY - 1, 5}, Case{300, 5}, Case{0, 5}}) {
        SCOPED_TRACE(c.lastDayLogin);
        PlayerData record;
        record.dayLoginCount = 4;
        record.lastDayLogin = c.lastDayLogin;
        Store(record);
        // Drops the events of the previous round, so the check below sees only what this manager
        // does.
        Trace::ClearCaptured();
        DataManager* dm = DataManager::Instance();
        EXPECT_EQ(dm->playerData.dayLoginCount, c.expectedCount);
        EXPECT_EQ(dm->playerData.lastDayLogin, TODAY);
        // Counting a day is not a reason to write the record.
        EXPECT_TRUE(Trace::Events("save").empty());
        // The frame lets the destruction finish. Without it the next round's Instance() could hand
        // back this manager instead of one built from the next record.
        Object::Destroy(dm->gameObject());
        Engine::Frame(1.0 / 60, 1.0 / 60);
    }
}

// Creating the manager has already counted today, so the first call finds nothing new. 86400
// seconds later it is noon on day 70: one call raises the count to 1, and the next finds that day
// already noted.
TEST_F(DataManagerTest, HomeScreenDayTestRaisesTheCountOncePerNewDay) {
    DataManager* dm = DataManager::Instance();
    EXPECT_FALSE(dm->CountLoginDay());
    DeviceClock::AddSeconds(86400);
    EXPECT_TRUE(dm->CountLoginDay());
    EXPECT_FALSE(dm->CountLoginDay());
    EXPECT_EQ(dm->playerData.dayLoginCount, 1);
    EXPECT_EQ(dm->playerData.lastDayLogin, TODAY + 1);
}

TEST_F(DataManagerTest, UnreadableRecordIsKeptAsideAndTheGameStartsFromDefaults) {
    // Cut off after "level":, so it cannot be parsed. The gold of 250 must not leak into the new
    // record either, which starts at 0.
    const std::string broken = R"({"gold":250,"level":)";
    Prefs::SetString("PlayerData", broken);
    DataManager* dm = DataManager::Instance();

    EXPECT_EQ(Stored("PlayerData.unreadable"), broken);
    EXPECT_EQ(Stored(), dm->playerData.Dump());
    EXPECT_EQ(dm->playerData.gold, 0);
    EXPECT_EQ(dm->playerData.dayLoginCount, 0);
    EXPECT_EQ(Log::CountContaining("PlayerData.unreadable"), 1);
}

// The spare key is taken, so the second bad text goes under the same key with the clock's seconds
// appended. The first one, possibly the player's real progress, stays as it was.
TEST_F(DataManagerTest, ASecondUnreadableRecordNeverOverwritesTheFirst) {
    Prefs::SetString("PlayerData.unreadable", "first");
    // Valid JSON, but not a record.
    Prefs::SetString("PlayerData", R"({"gold":"lots"})");
    DataManager::Instance();

    EXPECT_EQ(Stored("PlayerData.unreadable"), "first");
    // Built from a second reading of the device clock, so it matches only if both readings fall in
    // the same second.
    std::string stamped = "PlayerData.unreadable." + std::to_string(DeviceClock::UnixSeconds());
    EXPECT_EQ(Stored(stamped), R"({"gold":"lots"})");
    EXPECT_EQ(Log::CountContaining(stamped), 1);
}

TEST_F(DataManagerTest, BonusItemsBecomeOwnedWithoutLosingAWornStatus) {
    // This manager serves only to read the bonus ids from the catalogue. It has to be gone before
    // the record is stored, so that the next Instance() loads that record afresh.
    DataManager* first = DataManager::Instance();
    std::vector<int> bonus;
    for (const ItemData& item : first->itemDatas)
        if (item.unlocktype == ItemUnlockType::Bonus) bonus.push_back(item.id);
    ASSERT_GE(bonus.size(), 3u);
    Object::Destroy(first->gameObject());
    Engine::Frame(1.0 / 60, 1.0 / 60);

    // One bonus item is worn, one is merely unlocked and the rest are absent. The worn one keeps
    // HasUsed, the unlocked one is raised to HasClaim, and the absent ones are added as HasClaim.
    PlayerData record;
    record.collections = {Entry(bonus[0], Status::HasUsed, ItemUnlockType::Bonus),
                          Entry(bonus[1], Status::HasUnlocked, ItemUnlockType::Bonus)};
    Store(record);
    DataManager* dm = DataManager::Instance();
    // Equal sizes show that the two entries already present were updated in place and not added
    // twice.
    ASSERT_EQ(dm->playerData.collections.size(), bonus.size());
    EXPECT_EQ(dm->FindCollectionItem(bonus[0])->status, Status::HasUsed);
    EXPECT_EQ(dm->FindCollectionItem(bonus[1])->status, Status::HasClaim);
    EXPECT_EQ(dm->FindCollectionItem(bonus[2])->status, Status::HasClaim);
}

// `GoldBefore` is the amount held just before the latest assignment. Setting 120 over 120 changes
// nothing, yet it still notifies and leaves 120 there; going on to -30 leaves 120 there again.
TEST_F(DataManagerTest, GoldAssignmentAlwaysNotifiesAndKeepsTheOldAmount) {
    DataManager* dm = DataManager::Instance();
    dm->SetGold(120);
    int calls = 0;
    dm->onGoldChange.Add([&] { ++calls; });
    dm->SetGold(120);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(dm->GoldBefore, 120);
    dm->SetGold(-30);  // no floor: callers check first
    EXPECT_EQ(dm->GoldBefore, 120);
    EXPECT_EQ(dm->Gold(), -30);
    EXPECT_EQ(calls, 2);
}

// A subscriber added with an object's handle ends with that object; one added without a handle
// stays until it is removed by the number Add() returned. The 5 reaches both, the 6 only the
// second and the 7 neither, hence counts of 1 and 2.
TEST_F(DataManagerTest, GoldSubscribersGoWithTheirObjects) {
    DataManager* dm = DataManager::Instance();
    GameObject* panel = GameObject::Create("panel");
    int panelCalls = 0, otherCalls = 0;
    dm->onGoldChange.Add([&] { ++panelCalls; }, panel->handle());
    int other = dm->onGoldChange.Add([&] { ++otherCalls; });
    dm->SetGold(5);
    Object::Destroy(panel);
    Engine::Frame(1.0 / 60, 1.0 / 60);
    dm->SetGold(6);
    dm->onGoldChange.Remove(other);
    dm->SetGold(7);
    EXPECT_EQ(panelCalls, 1);
    EXPECT_EQ(otherCalls, 2);
    EXPECT_FALSE(dm->onGoldChange.HasSubscribers());
}

// An item is due when its count is less than the level. At level 3 the counts 0, 1 and 2 qualify
// and 3 does not. Item 2 is already in the record, item 5 follows another rule, so items 1 and 3
// are appended behind the existing entry.
TEST_F(DataManagerTest, LevelRuleUnlocksItemsBelowTheLevelOnly) {
    DataManager* dm = DataManager::Instance();
    dm->itemDatas = {Item(1, ItemUnlockType::Level, 0), Item(2, ItemUnlockType::Level, 1),
                     Item(3, ItemUnlockType::Level, 2), Item(4, ItemUnlockType::Level, 3),
                     Item(5, ItemUnlockType::DailyLogin, 0)};
    dm->playerData.collections = {Entry(2, Status::HasUsed)};
    dm->playerData.level = 3;
    // Counts the calls of the event: two items are unlocked, but subscribers are told once for the
    // whole update.
    int refreshed = 0;
    DataManager::onLevelItemsUpdated.Add([&] { ++refreshed; });

    dm->UpdateLevelUnlockItem();

    auto& c = dm->playerData.collections;
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].status, Status::HasUsed);  // existing entries never change
    EXPECT_EQ(c[1].id, 1);
    EXPECT_EQ(c[1].status, Status::HasUnlocked);
    EXPECT_EQ(c[2].id, 3);
    EXPECT_EQ(c[2].status, Status::HasUnlocked);
    EXPECT_EQ(c[2].name, "item_3");
    EXPECT_EQ(c[2].displayName, "Item 3");
    EXPECT_EQ(c[2].unlockType, ItemUnlockType::Level);
    EXPECT_EQ(refreshed, 1);
}

// Level 0 is a special case: no count is below 0, yet the item with count 0 is still given. It is
// also worn at once as HasUsed, where later levels give HasUnlocked. The item with count 1 has to
// wait.
TEST_F(DataManagerTest, LevelRuleAtLevelZeroWearsTheStartingItems) {
    DataManager* dm = DataManager::Instance();
    dm->itemDatas = {Item(1, ItemUnlockType::Level, 0), Item(2, ItemUnlockType::Level, 1)};
    dm->playerData.collections.clear();
    dm->UpdateLevelUnlockItem();  // nobody subscribed: nothing to refresh
    ASSERT_EQ(dm->playerData.collections.size(), 1u);
    EXPECT_EQ(dm->playerData.collections[0].id, 1);
    EXPECT_EQ(dm->playerData.collections[0].status, Status::HasUsed);
}

// An item is due once the login count has reached its own count. With a login count of 1, items 11
// (count 0) and 12 (count 1) are due and 13 (count 5) is not. The catalogue lists 12 first on
// purpose, to show that the id decides and not the position.
TEST_F(DataManagerTest, DailyRuleUnlocksOneDueItemPerCallLowestIdFirst) {
    DataManager* dm = DataManager::Instance();
    dm->itemDatas = {Item(12, ItemUnlockType::DailyLogin, 1), Item(11, ItemUnlockType::DailyLogin, 0),
                     Item(13, ItemUnlockType::DailyLogin, 5), Item(1, ItemUnlockType::Level, 0)};
    dm->playerData.collections.clear();
    dm->playerData.dayLoginCount = 1;
    std::vector<int> shown;
    int marks = 0;
    DataManager::onDailyItemUnlocked.Add([&](const ItemData& item) { shown.push_back(item.id); });
    DataManager::onDailyItemsUpdated.Add([&] { ++marks; });

    dm->UpdateDailyRewardItem();
    dm->UpdateDailyRewardItem();
    dm->UpdateDailyRewardItem();  // 13 is not due yet

    EXPECT_EQ(shown, (std::vector<int>{11, 12}));
    // The update event fires on every call, even the third, which unlocks nothing.
    EXPECT_EQ(marks, 3);
    ASSERT_EQ(dm->playerData.collections.size(), 2u);
    EXPECT_EQ(dm->playerData.collections[0].id, 11);
    EXPECT_EQ(dm->playerData.collections[0].status, Status::HasUnlocked);
    EXPECT_EQ(dm->playerData.collections[1].id, 12);
}

// Looks for the smallest count that is not below the level among Level items missing from the
// record. At level 3 the candidates have counts 6, 3 and 6, so item 2 wins; item 5 also has count
// 3 but belongs to the daily rule.
TEST_F(DataManagerTest, NextLevelItemIsTheLowestUnownedAtOrAboveTheLevel) {
    DataManager* dm = DataManager::Instance();
    dm->itemDatas = {Item(1, ItemUnlockType::Level, 6), Item(2, ItemUnlockType::Level, 3),
                     Item(3, ItemUnlockType::Level, 1), Item(4, ItemUnlockType::Level, 6),
                     Item(5, ItemUnlockType::DailyLogin, 3)};
    dm->playerData.collections.clear();
    struct Case {
        int level;
        std::vector<int> owned;
        int expectedId;  // 0: none
    };
    for (const Case& c : {Case{3, {}, 2},          // count equal to the level counts
                          Case{2, {}, 2},          // item 3 (count 1) is behind
                          Case{4, {}, 1},          // tie at 6: catalogue order
                          Case{4, {1}, 4},         // owned ones are skipped
                          Case{0, {1, 2, 3, 4}, 0},  // all owned
                          Case{7, {}, 0}}) {       // past the last item
        SCOPED_TRACE(c.level);
        dm->playerData.level = c.level;
        dm->playerData.collections.clear();
        for (int id : c.owned) dm->playerData.collections.push_back(Entry(id, Status::HasUsed));
        const ItemData* next = dm->GetCurItemLevel();
        // A null result stands as 0 in the table, which works because no item here has id 0.
        EXPECT_EQ(next ? next->id : 0, c.expectedId);
    }
}

// `buyShopCount` is the row of the price to pay next: row 0 costs 100 and row 1 costs 300. Having
// exactly the price is enough. A row outside the list, here 2 or -1, gives false however much gold
// there is.
TEST_F(DataManagerTest, AffordingTheStoreNeedsAPriceStepAndEnoughGold) {
    DataManager* dm = DataManager::Instance();
    ShopData a, b;
    a.price = 100;
    b.price = 300;
    dm->shopDatas = {a, b};
    struct Case {
        int gold, row;
        bool expected;
    };
    for (Case c : {Case{100, 0, true}, Case{99, 0, false}, Case{300, 1, true}, Case{10000, 2, false},
                   Case{10000, -1, false}}) {
        SCOPED_TRACE(std::to_string(c.gold) + " at row " + std::to_string(c.row));
        dm->playerData.gold = c.gold;
        dm->playerData.buyShopCount = c.row;
        EXPECT_EQ(dm->CheckHaveEnoughGoldToBuyShop(), c.expected);
    }
}

TEST_F(DataManagerTest, ProgressIsSavedOnceAtTheEndOfItsFrame) {
    DataManager* dm = DataManager::Instance();
    // Lets anything due from the start happen before the events are counted.
    Engine::Frame(1.0 / 60, 1.0 / 60);
    const size_t before = Trace::Events("save").size();
    dm->SetGold(42);
    dm->SaveProgress();
    dm->SetCurLevel(3);
    dm->SaveProgress();
    EXPECT_EQ(Trace::Events("save").size(), before) << "not in the middle of the frame";
    Engine::Frame(1.0 / 60, 1.0 / 60);
    // Two requests in one frame make one write, and it holds the gold and the level as they stand
    // at the end of the frame.
    ASSERT_EQ(Trace::Events("save").size(), before + 1);
    PlayerData back;
    std::string why;
    ASSERT_TRUE(PlayerData::Parse(Stored(), back, why)) << why;
    EXPECT_EQ(back.gold, 42);
    EXPECT_EQ(back.level, 3);
    // The request is spent by that write, so a frame without a new one saves nothing.
    Engine::Frame(1.0 / 60, 1.0 / 60);
    EXPECT_EQ(Trace::Events("save").size(), before + 1);
}

TEST_F(DataManagerTest, PauseAndQuitSaveTheRecordButResumingDoesNot) {
    DataManager* dm = DataManager::Instance();
    Engine::Frame(1.0 / 60, 1.0 / 60);  // the engine tells only started components
    const std::string atStart = Stored();
    dm->SetGold(42);
    // False means coming back from the pause. The gold is 42 by now, so a save here would show up
    // as a changed text.
    Engine::SendAppPause(false);
    EXPECT_EQ(Stored(), atStart);
    Engine::SendAppPause(true);
    EXPECT_NE(Stored().find(R"("gold":42)"), std::string::npos);
    dm->SetCurLevel(7);
    // Quitting writes without waiting for a frame to end, and no SaveProgress() call came before
    // it.
    Engine::SendAppQuit();
    PlayerData back;
    std::string why;
    ASSERT_TRUE(PlayerData::Parse(Stored(), back, why)) << why;
    EXPECT_EQ(back.level, 7);
    EXPECT_EQ(back.dayLoginCount, 0);
}

TEST_F(DataManagerTest, OneInstanceFromTheTemplateSurvivesSceneLoads) {
    DataManager::RegisterTemplate();
    DataManager* dm = DataManager::Instance();
    EXPECT_EQ(dm->gameObject()->name, "DataManager");
    dm->SetGold(9);
    // An ordinary object goes with its scene; the manager must be the same one afterwards, with
    // its unsaved gold.
    SceneManager::LoadNow("Empty");
    EXPECT_EQ(DataManager::Instance(), dm);
    EXPECT_EQ(DataManager::Instance()->Gold(), 9);
    // Only the first start's save. Neither setting gold nor loading a scene asks for a write.
    EXPECT_EQ(Trace::Events("save").size(), 1u);
}

// The loading screen's first frame has the record, the catalogue and the clips; the other lists
// follow one a frame, and anyone asking for the whole manager before then gets it at once.
TEST_F(DataManagerTest, AnEarlyManagerLoadsTheRestInTheFramesAfterOrWhenAskedForWhole) {
    // The `objects` list is filled from registered templates, not from picture files, so one must
    // exist for the list to end up non-empty.
    Resources::RegisterTemplate("Objects/Coin", [](Transform* p) { return GameObject::Create("Coin", p); });
    DataManager* early = DataManager::Early();
    EXPECT_EQ(Stored(), early->playerData.Dump());  // the first start's record, as a whole load saves it
    EXPECT_EQ(Trace::Events("save").size(), 1u);
    EXPECT_FALSE(early->itemDatas.empty());
    EXPECT_TRUE(early->audioClips.empty());
    // A clip asked for by name is its file alone, and the one the folder lists later.
    AudioClip* bgm = early->Clip("BGM");
    ASSERT_NE(bgm, nullptr);
    // Asking for one clip loads that clip alone and keeps it in the map, while the rest of the
    // folder waits.
    EXPECT_EQ(early->audioClips.size(), 1u);
    EXPECT_FALSE(early->complete());
    EXPECT_TRUE(early->levels.empty());
    EXPECT_TRUE(early->objects.empty());

    int frames = 0;
    // The limit of 20 turns a load that never completes into a failed check below instead of a
    // hanging test.
    while (!early->complete() && frames < 20) {
        Engine::Frame(1.0 / 60, 1.0 / 60);
        ++frames;
    }
    EXPECT_TRUE(early->complete());
    EXPECT_GT(frames, 1);  // spread out, not all in the next frame
    EXPECT_FALSE(early->levels.empty());
    EXPECT_FALSE(early->shopDatas.empty());
    EXPECT_FALSE(early->bgs.empty());
    // Each background has a list of decorations at the same index, so the two lists must be
    // equally long.
    EXPECT_EQ(early->decos.size(), early->bgs.size());
    EXPECT_FALSE(early->objects.empty());
    EXPECT_GT(early->audioClips.size(), 1u);
    // Loading the whole folder must keep the clip already handed out, since a caller may be
    // holding that pointer.
    EXPECT_EQ(early->audioClips.at("BGM"), bgm);
    EXPECT_EQ(early->Clip("no such clip"), nullptr);
    EXPECT_EQ(Trace::Events("save").size(), 1u);
    EXPECT_EQ(DataManager::Instance(), early);
}

// No frame runs between the two calls, so everything the early manager had left to load is loaded
// inside Instance().
TEST_F(DataManagerTest, AskingForTheWholeManagerFinishesAnEarlyOnesLoadingAtOnce) {
    DataManager* early = DataManager::Early();
    ASSERT_FALSE(early->complete());
    DataManager* whole = DataManager::Instance();
    EXPECT_EQ(whole, early);
    EXPECT_TRUE(whole->complete());
    EXPECT_FALSE(whole->levels.empty());
    EXPECT_FALSE(whole->windRewardDatas.empty());
    EXPECT_FALSE(whole->itemsImg.empty());
    EXPECT_FALSE(whole->streetBgs.empty());
    Engine::Frame(1.0 / 60, 1.0 / 60);  // the frames' loading finds nothing left to do
    EXPECT_EQ(whole->levels.size(), DataManager::Instance()->levels.size());
}

TEST_F(DataManagerTest, TryingALevelSetsTheRecordsLevel) {
    DataManager* dm = DataManager::Instance();
    dm->SetLevelForTrying(4);
    EXPECT_EQ(dm->CurLevel(), 4);
    // A negative level is refused with one log line, and the level set before it stays.
    dm->SetLevelForTrying(-2);
    EXPECT_EQ(dm->CurLevel(), 4);
    EXPECT_EQ(Log::CountContaining("level -2"), 1);
}

TEST_F(DataManagerTest, BrokenOrMissingTextAssetIsOneLineAndAnEmptyList) {
    UseAssetCopy();
    // The comma before the closing brace is not valid JSON. It stands on the second line of the
    // text, which is the line the log has to name.
    WriteAsset("LevelData.json", "[\n  {\"level\": 1, \"object\": [],}\n]");
    // Entries are counted from 0, so the bad price is in "entry 1". The sound first entry is
    // dropped with it: a list is taken whole or not at all.
    WriteAsset("ShopData.json", R"([{"price": 100, "ad": 20}, {"price": "cheap"}])");
    WriteAsset("ItemData.json", R"([{"id": 1, "count": 1e400}])");  // past the double range
    fs::remove(assetDir + "/WinRewardData.json");

    DataManager* dm = DataManager::Instance();

    EXPECT_TRUE(dm->levels.empty());
    EXPECT_TRUE(dm->shopDatas.empty());
    EXPECT_TRUE(dm->windRewardDatas.empty());
    EXPECT_TRUE(dm->itemDatas.empty());
    EXPECT_EQ(Log::CountContaining("ItemData"), 1);
    EXPECT_EQ(Log::CountContaining("LevelData"), 1);
    EXPECT_TRUE(Log::Contains("line 2"));
    EXPECT_EQ(Log::CountContaining("ShopData"), 1);
    EXPECT_TRUE(Log::Contains("entry 1"));
    EXPECT_EQ(Log::CountContaining("WinRewardData"), 1);
    // With an empty price list no row is valid, so the answer is false and nothing is read past
    // the end.
    EXPECT_FALSE(dm->CheckHaveEnoughGoldToBuyShop());
}

TEST_F(DataManagerTest, AssetListsComeFromTheirFolders) {
    // A private copy, because the test deletes whole picture folders.
    UseAssetCopy();
    // Only this test's pictures: the shipped ones are replaced.
    for (const char* dir : {"Bgs", "Roads", "Decos", "IconShop"}) fs::remove_all(assetDir + "/" + dir);
    // WriteAsset() does not create folders, so each must exist before its files are written.
    for (const char* dir : {"Bgs/Sky", "Roads", "Decos/0", "Decos/1", "IconShop"}) fs::create_directories(assetDir + "/" + dir);
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"></svg>)";
    for (const char* f : {"Bgs/bg_0.svg", "Bgs/bg_1.svg", "Bgs/Sky/0.svg", "Roads/road_0.svg", "Decos/0/lamp.svg", "Decos/1/tree.svg",
                          "Decos/1/bench.svg", "IconShop/cat_1.svg"})
        WriteAsset(f, svg);
    Resources::RegisterTemplate("Objects/Coin", [](Transform* p) { return GameObject::Create("Coin", p); });

    DataManager* dm = DataManager::Instance();

    ASSERT_EQ(dm->bgs.size(), 2u);  // the sky's pictures are not backgrounds
    EXPECT_EQ(dm->skies.size(), 1u);
    EXPECT_EQ(dm->streetBgs.size(), 1u);
    // One inner list per numbered folder: "Decos/0" holds one picture and "Decos/1" two.
    ASSERT_EQ(dm->decos.size(), 2u);
    EXPECT_EQ(dm->decos[0].size(), 1u);
    EXPECT_EQ(dm->decos[1].size(), 2u);
    EXPECT_EQ(dm->itemsImg.size(), 1u);
    ASSERT_EQ(dm->objects.size(), 1u);
    EXPECT_EQ(dm->objects[0]->name(), "Objects/Coin");
    // The audio folder was left alone, so the shipped clip is still found in the copy.
    EXPECT_EQ(dm->audioClips.count("happyhappy"), 1u);
}

}  // namespace
