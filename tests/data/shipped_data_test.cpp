/*
 * Loads the shipped JSON lists through the game's own record parser and checks rules that parsing
 * alone does not enforce. Load reads a file by name and turns it into records, and the tests then
 * compare those records with each other and with the constants below. Levels are checked for known
 * objects, positions before the finish and somewhere to hide during a scan. Items, store rows and
 * win rewards are checked for uniqueness, coverage, rising prices and positive gold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/item_data.h"
#include "data/json_list.h"
#include "data/level.h"
#include "data/shop_data.h"
#include "data/wind_reward_data.h"

namespace {

// A file that cannot be opened gives an empty string, which surfaces in Load as a failure carrying
// the file's name.
std::string ReadAsset(const std::string& name) {
    std::ifstream in(std::string(TIPTOE_ASSET_DIR) + "/" + name + ".json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Load returns a value, and the ASSERT macros work only in functions returning void, so it uses
// EXPECT and still hands back the list after a failure. Callers that index the result must check
// that it is not empty.
template <class T>
std::vector<T> Load(const std::string& name) {
    std::vector<T> records;
    std::string error;
    EXPECT_TRUE(JsonList::Parse(ReadAsset(name), records, error)) << name << ": " << error;
    EXPECT_FALSE(records.empty()) << name;
    return records;
}

// Course object ids the course and animated templates provide, and the hidden picture's two;
// 0, the finish, is placed by the course itself.
const std::set<int> COURSE_IDS = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 403, 404, 405};
// Where the cat can stay hidden: the obstacles, a switch's crate and a crate that drops. Cars drive
// off and birds fly off, so they never count.
const std::set<int> HIDING_IDS = {1, 8, 9, 10, 11, 12, 13};
// Objects with this id are measured to their far end, the others as points. A row at 20 ends at
// 24, so the level must be longer than 24.
constexpr int ROW_ID = 2;
constexpr float ROW_LENGTH = 4.0f;
constexpr float HIDING_REACH = 8.0f;  // a box to stop under must come soon after a scan's warning

TEST(ShippedDataTest, EveryLevelParsesCompletely) {
    std::vector<Level> levels = Load<Level>("LevelData");
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels[0].level, 1) << "the first level runs the tutorial";
    std::set<int> numbers;
    for (const Level& level : levels) {
        SCOPED_TRACE("level " + std::to_string(level.level));
        EXPECT_TRUE(numbers.insert(level.level).second) << "duplicate level number";
        EXPECT_GT(level.totalDistance, 0.0f);

        const std::vector<Milestone>& milestones = level.Milestone();
        EXPECT_GE(milestones.size(), 1u);
        // Level skips object strings it cannot read without an error, so comparing the counts is
        // what exposes a mistyped one.
        EXPECT_EQ(milestones.size(), level.object.size()) << "an object string did not parse";
        for (const Milestone& m : milestones) {
            EXPECT_TRUE(COURSE_IDS.count(m.id)) << "unknown course object id " << m.id;
            float end = m.distance + (m.id == ROW_ID ? ROW_LENGTH : 0.0f);
            EXPECT_GT(m.distance, 0.0f);
            EXPECT_LT(end, level.totalDistance) << "object " << m.id << " at " << m.distance << " is past the finish";
        }

        const std::vector<std::vector<float>>& scans = level.EnermyData();
        EXPECT_EQ(scans.size(), level.enermyDataString.size()) << "a scan string did not parse";
        // Starting below zero lets the first scan trigger at 0. The comparison is strict, so two
        // scans may not share a trigger.
        float previousTrigger = -1.0f;
        for (const std::vector<float>& scan : scans) {
            // An unreadable part is dropped and the rest move up, so a damaged string can leave a
            // short list; this stops the indexing below from running past its end.
            ASSERT_GE(scan.size(), 3u) << "the dog reads three numbers per scan";
            float trigger = scan[0], warning = scan[1], scanTime = scan[2];
            EXPECT_GT(trigger, previousTrigger) << "scans run in file order";
            EXPECT_LT(trigger, level.totalDistance);
            EXPECT_GE(warning, 1.0f) << "the last second of the warning is the turn";
            previousTrigger = trigger;
            // Scans with a zero or negative time need no hiding place. The skip comes after
            // previousTrigger is updated, so they still count in the order check.
            if (scanTime <= 0.0f) continue;
            bool canHide = std::any_of(milestones.begin(), milestones.end(), [&](const Milestone& m) {
                // The window excludes the trigger and includes its far end: for a scan at 10, an
                // object at 10 does not count, one at 18 does and one at 18.5 does not.
                return HIDING_IDS.count(m.id) && m.distance > trigger && m.distance <= trigger + HIDING_REACH;
            });
            EXPECT_TRUE(canHide) << "no box to hide under for the scan at " << trigger;
        }
    }
}

TEST(ShippedDataTest, ItemCatalogueCoversEveryWayToEarnAnItem) {
    std::vector<ItemData> items = Load<ItemData>("ItemData");
    std::set<int> ids;
    std::set<std::string> names;
    std::map<ItemType, int> perType;
    std::map<ItemUnlockType, std::vector<int>> counts;
    for (const ItemData& item : items) {
        EXPECT_TRUE(ids.insert(item.id).second) << "duplicate id " << item.id;
        EXPECT_TRUE(names.insert(item.name).second) << "duplicate name " << item.name;
        EXPECT_FALSE(item.displayname.empty()) << item.name;
        // The range is checked on plain ints because an enum variable can hold a number that has
        // no enumerator.
        int type = static_cast<int>(item.type), unlock = static_cast<int>(item.unlocktype);
        EXPECT_TRUE(type >= 1 && type <= 3) << item.name;
        EXPECT_TRUE(unlock >= 1 && unlock <= 4) << item.name;
        ++perType[item.type];
        counts[item.unlocktype].push_back(item.count);
    }
    // Enough to page through: two pages of cat skins, and every way to earn an item in every tab.
    EXPECT_GE(items.size(), 40u);
    // Indexing the map adds a zero for a type that never occurred, so a missing type fails the
    // comparison instead of needing a lookup check.
    EXPECT_GE(perType[ItemType::PlayerSkin], 20);
    EXPECT_GE(perType[ItemType::EnermySkin], 6);
    EXPECT_GE(perType[ItemType::EnermyAcc], 6);
    for (ItemType t : {ItemType::PlayerSkin, ItemType::EnermyAcc, ItemType::EnermySkin})
        for (ItemUnlockType u : {ItemUnlockType::Level, ItemUnlockType::DailyLogin, ItemUnlockType::Shop, ItemUnlockType::Bonus})
            EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](const ItemData& i) { return i.type == t && i.unlocktype == u; }))
                << "type " << int(t) << " unlock " << int(u);

    // The record's default skins must be owned from the start.
    for (auto [name, type] : {std::pair{"cat_1", ItemType::PlayerSkin}, std::pair{"boss_1", ItemType::EnermySkin},
                              std::pair{"default", ItemType::EnermyAcc}}) {
        // The search goes by name alone and the type is checked afterwards, so a default skin
        // filed under the wrong type is reported as that and not as missing.
        auto it = std::find_if(items.begin(), items.end(), [&](const ItemData& i) { return i.name == name; });
        ASSERT_NE(it, items.end()) << name;
        EXPECT_EQ(it->type, type) << name;
        EXPECT_EQ(it->unlocktype, ItemUnlockType::Bonus) << name;
    }

    std::vector<int> level = counts[ItemUnlockType::Level];
    ASSERT_FALSE(level.empty());
    EXPECT_EQ(*std::min_element(level.begin(), level.end()), 0);
    // A set drops repeats, so equal sizes mean no level is used twice. Gaps between levels are
    // allowed here, unlike in the daily items.
    EXPECT_EQ(std::set<int>(level.begin(), level.end()).size(), level.size()) << "two level items share a level";

    // One a day from the second login day on: the very first start opens on the menu, not a popup.
    std::vector<int> daily = counts[ItemUnlockType::DailyLogin];
    // Once sorted, the counts must run 1, 2, 3 with no gap or repeat: 1, 2, 4 fails at index 2,
    // where 3 is expected.
    std::sort(daily.begin(), daily.end());
    ASSERT_FALSE(daily.empty());
    for (size_t i = 0; i < daily.size(); ++i) EXPECT_EQ(daily[i], int(i) + 1);
    EXPECT_GE(counts[ItemUnlockType::Shop].size(), 6u);
}

TEST(ShippedDataTest, StoreHasARowForEveryReachableBuy) {
    std::vector<ItemData> items = Load<ItemData>("ItemData");
    std::vector<ShopData> steps = Load<ShopData>("ShopData");
    size_t shopItems = std::count_if(items.begin(), items.end(),
                                     [](const ItemData& i) { return i.unlocktype == ItemUnlockType::Shop; });
    // After the last possible buy the store still shows the next row.
    EXPECT_GE(steps.size(), shopItems + 1);
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_GT(steps[i].ad, 0) << "row " << i;
        // Row 0 has no row before it, and i is unsigned, so i - 1 would wrap to a huge index. From
        // row 1 on, the price must rise strictly; equal neighbours fail.
        if (i > 0) {
            EXPECT_GT(steps[i].price, steps[i - 1].price) << "row " << i;
        }
    }
}

TEST(ShippedDataTest, WinRewardsPayGold) {
    // An empty list would pass this loop without a single check, but Load has already failed the
    // test in that case.
    for (const WindRewardData& row : Load<WindRewardData>("WinRewardData")) EXPECT_GT(row.gold, 0) << row.level;
}

}  // namespace
