/*
 * Pins how the player record, its collection entries and the catalogue lists turn into JSON and
 * back. Player records go out through Dump or ToJson and come in through PlayerData::Parse, while
 * catalogue lists come in through JsonList::Parse. Both parsers return a bool, fill an output
 * argument and leave a reason in the error string. The refusal tests therefore look for a fragment
 * of that reason and then check that the output argument was not disturbed. Expected output is
 * compared as exact text, which fixes key names, key order and enum numbers together.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/item_data.h"
#include "data/json_list.h"
#include "data/player_data.h"
#include "data/save_data_item.h"
#include "data/shop_data.h"
#include "data/wind_reward_data.h"

namespace {

using Status = SaveDataItem::ItemStatus;

// The whole string is compared, so renaming, moving, adding or dropping a key fails here, and so
// does changing a default. The adjacent raw literals join with nothing between them, which is why
// the commas sit inside the pieces.
TEST(PlayerDataTest, NewRecordWritesEveryKeyInOrder) {
    EXPECT_EQ(PlayerData().Dump(),
              R"({"gold":0,"level":0,"vibrations":true,"collections":[],"dayLoginCount":-1,"lastDayLogin":0,)"
              R"("buyShopCount":0,"timeCdWatchAds":0,"PLAYER_SKIN":"cat_1","ENERMY_ACC":"default",)"
              R"("ENERMY_HEAD":"boss_1","sound":true,"music":true,"curLevelSkin":0,"isFirstTimeOpenGift":true,)"
              R"("hasRated":false})");
}

// HasClaim goes out as 2, PlayerSkin as 1 and Shop as 3. Renumbering one of these enums would
// change what already stored records mean, and this text would no longer match.
TEST(PlayerDataTest, CollectionEntriesWriteEnumsAsNumbers) {
    PlayerData record;
    SaveDataItem item;
    item.SetData(12, "cat_3", "Tabby", Status::HasClaim, ItemType::PlayerSkin, ItemUnlockType::Shop);
    record.collections.push_back(item);
    EXPECT_EQ(record.ToJson()["collections"].dump(),
              R"([{"id":12,"name":"cat_3","displayName":"Tabby","status":2,"type":1,"unlockType":3}])");
}

TEST(PlayerDataTest, ReadingKeepsDefaultsForMissingKeysAndIgnoresUnknownOnes) {
    // An older record: no hasRated, keys in another order, one key we never wrote.
    const std::string stored =
        R"({"music":false,"gold":250,"legacyBonus":7,"timeCdWatchAds":1767225600123,)"
        R"("collections":[{"status":3,"id":4,"name":"cat_2","unlockType":1,"type":1,"future":[1]}]})";
    // The record starts fresh, so a field the text lacks must still hold its constructed default
    // after the parse, such as -1 for dayLoginCount.
    PlayerData record;
    std::string error;
    ASSERT_TRUE(PlayerData::Parse(stored, record, error)) << error;
    EXPECT_EQ(record.gold, 250);
    EXPECT_FALSE(record.music);
    EXPECT_TRUE(record.sound);
    EXPECT_FALSE(record.hasRated);
    EXPECT_EQ(record.dayLoginCount, -1);
    EXPECT_EQ(record.ENERMY_HEAD, "boss_1");
    // This value does not fit in 32 bits, so the field has to be read and held as a wider integer,
    // unlike gold, which is refused past that range.
    EXPECT_EQ(record.timeCdWatchAds, 1767225600123LL);
    ASSERT_EQ(record.collections.size(), 1u);
    const SaveDataItem& item = record.collections[0];
    EXPECT_EQ(item.id, 4);
    // Enum numbers map back by value whatever the key order: status 3 is HasUsed and unlockType 1
    // is Level. The unknown "future" array inside the entry must not stop the read.
    EXPECT_EQ(item.status, Status::HasUsed);
    EXPECT_EQ(item.type, ItemType::PlayerSkin);
    EXPECT_EQ(item.unlockType, ItemUnlockType::Level);
    EXPECT_EQ(item.displayName, "");
}

TEST(PlayerDataTest, WrittenRecordReadsBackTheSame) {
    // The plain fields set below all differ from their defaults, so one lost in writing or reading
    // shows up as a difference between the two dumps. A field left at its default would not reveal
    // such a loss.
    PlayerData record;
    record.gold = 1234;
    record.level = 17;
    record.vibrations = false;
    record.dayLoginCount = 5;
    record.lastDayLogin = 366;
    record.timeCdWatchAds = 1800000000;
    record.PLAYER_SKIN = "cat_4";
    record.hasRated = true;
    SaveDataItem a, b;
    a.SetData(1, "cat_1", "Ginger", Status::HasUsed, ItemType::PlayerSkin, ItemUnlockType::Bonus);
    b.SetData(21, "hat_2", "Cap", Status::HasUnlocked, ItemType::EnermyAcc, ItemUnlockType::DailyLogin);
    record.collections = {a, b};
    PlayerData back;
    std::string error;
    ASSERT_TRUE(PlayerData::Parse(record.Dump(), back, error)) << error;
    EXPECT_EQ(back.Dump(), record.Dump());
}

TEST(PlayerDataTest, UnreadableTextIsRefusedWithAReasonAndTouchesNothing) {
    // Each pair holds a text and a fragment its error must contain. Entries are counted from zero,
    // so the bad status in the second object is reported as "entry 1".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"gold":12,)", "line 1"},                          // cut off mid-write
        {R"({"gold":"lots"})", "\"gold\""},                    // wrong type
        {R"({"gold":3000000000})", "\"gold\""},                // past 32 bits
        {R"({"vibrations":1})", "\"vibrations\""},
        {R"({"collections":{}})", "\"collections\""},
        {R"({"collections":[{"id":1},{"status":"HasClaim"}]})", "entry 1"},
        {R"([1,2])", "object"},
    };
    for (const auto& [text, fragment] : cases) {
        PlayerData record;
        // 77 is neither the default nor a number used in the cases, so both a reset and a partly
        // applied read would show. In the cut-off text gold 12 is readable before the break, yet
        // it must not reach the record.
        record.gold = 77;
        std::string error;
        EXPECT_FALSE(PlayerData::Parse(text, record, error)) << text;
        EXPECT_NE(error.find(fragment), std::string::npos) << text << " -> " << error;
        EXPECT_EQ(record.gold, 77) << text;
    }
}

TEST(SaveDataItemTest, SetDataWithoutIdKeepsTheId) {
    SaveDataItem item;
    item.SetData(8, "boss_2", "Spots", Status::HasUnlocked, ItemType::EnermySkin, ItemUnlockType::Level);
    // This overload leaves the id alone and replaces the other five fields. Every argument differs
    // from the first call's, so a field it failed to set would keep an old value and be caught.
    item.SetData("boss_3", "Stripes", Status::HasClaim, ItemType::EnermyAcc, ItemUnlockType::Shop);
    EXPECT_EQ(item.id, 8);
    EXPECT_EQ(item.name, "boss_3");
    EXPECT_EQ(item.displayName, "Stripes");
    EXPECT_EQ(item.status, Status::HasClaim);
    EXPECT_EQ(item.type, ItemType::EnermyAcc);
    EXPECT_EQ(item.unlockType, ItemUnlockType::Shop);
}

TEST(CatalogueTest, ReadsTheCatalogueKeys) {
    // The first entry carries both "unlocktype":2 and "unlockType":9. Reading 2 shows that the
    // keys are matched by exact case. The second entry omits count and displayname to show their
    // defaults, 0 and empty.
    const std::string text =
        R"([{"id":3,"name":"cat_3","type":1,"unlocktype":2,"count":4,"displayname":"Tabby","unlockType":9},)"
        R"({"id":4,"name":"default","type":2,"unlocktype":4}])";
    std::vector<ItemData> items;
    std::string error;
    ASSERT_TRUE(JsonList::Parse(text, items, error)) << error;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].unlocktype, ItemUnlockType::DailyLogin);  // the catalogue spells it in lower case
    EXPECT_EQ(items[0].count, 4);
    EXPECT_EQ(items[0].displayname, "Tabby");
    EXPECT_EQ(items[1].type, ItemType::EnermyAcc);
    EXPECT_EQ(items[1].count, 0);
    EXPECT_EQ(items[1].displayname, "");

    std::vector<ShopData> steps;
    ASSERT_TRUE(JsonList::Parse(R"([{"price":100,"ad":50},{"price":200}])", steps, error)) << error;
    EXPECT_EQ(steps[1].price, 200);
    EXPECT_EQ(steps[1].ad, 0);

    std::vector<WindRewardData> rewards;
    ASSERT_TRUE(JsonList::Parse(R"([{"level":1,"gold":30}])", rewards, error)) << error;
    EXPECT_EQ(rewards[0].gold, 30);
    EXPECT_EQ(rewards[0].ToJson().dump(), R"({"level":1,"gold":30})");
}

TEST(CatalogueTest, BadCatalogueNamesWhereAndKeepsTheOldList) {
    // Two default rows act as the list already loaded; its size must survive all three refusals.
    std::vector<ShopData> steps(2);
    std::string error;
    EXPECT_FALSE(JsonList::Parse(R"({"price":1})", steps, error));
    EXPECT_NE(error.find("array"), std::string::npos) << error;
    EXPECT_FALSE(JsonList::Parse("[{\"price\":1},\n{\"price\":}]", steps, error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    // A fractional price is refused, not cut down to 1, and the message names both the entry and
    // the key.
    EXPECT_FALSE(JsonList::Parse(R"([{"price":1},{"price":1.5}])", steps, error));
    EXPECT_NE(error.find("entry 1"), std::string::npos) << error;
    EXPECT_NE(error.find("\"price\""), std::string::npos) << error;
    EXPECT_EQ(steps.size(), 2u);
}

}  // namespace
