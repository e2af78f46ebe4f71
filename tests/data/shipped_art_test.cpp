/*
 * Holds the asset folder to what the catalogue and the store's scene ask of it by name. The first
 * two tests load through Resources and SkeletonData, as soon as the root is set, and look for
 * missing icons, skins, animations and pictures. The last test reads the skeleton JSON and picture
 * files directly and compares their bytes, so items count as alike when their files are identical.
 */
#include "data/item_data.h"
#include "data/json_list.h"
#include "platform/anim/skeleton_data.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

using namespace eng;

// Every catalogue item can be shown (its icon) and worn (a skin of the cat's or dog's skeleton).
TEST(ShippedArt, EveryCatalogueItemHasAnIconAndASkin) {
    Log::SetQuiet(true);
    // The root must be set before the first load, since the names passed below are relative to it.
    Resources::SetRoot(TIPTOE_ASSET_DIR);
    std::vector<ItemData> items;
    std::string error;
    ASSERT_TRUE(JsonList::Parse<ItemData>(*Resources::LoadText("ItemData"), items, error)) << error;
    auto cat = SkeletonData::Load("Skeletons/cat/cat.json");
    auto dog = SkeletonData::Load("Skeletons/dog/dog.json");
    // Both pointers are dereferenced in the loop, so a failed load has to end the test here.
    ASSERT_TRUE(cat && dog);
    std::set<std::string> icons;
    for (auto& f : Resources::ListFolder("IconShop", {".svg", ".png"})) icons.insert(f.name);
    for (const ItemData& item : items) {
        SCOPED_TRACE(item.name);
        EXPECT_TRUE(icons.count(item.name)) << "no icon";
        // Two skeletons serve three item types: the cat takes PlayerSkin, and the dog takes both
        // EnermySkin and EnermyAcc.
        const auto& skeleton = item.type == ItemType::PlayerSkin ? cat : dog;
        EXPECT_NE(skeleton->FindSkin(item.name), nullptr) << "no skin";
    }
}

// The store's scene plays these by name; a missing one would leave a figure frozen.
TEST(ShippedArt, StoreFiguresHaveTheirAnimationsAndPictures) {
    Log::SetQuiet(true);
    Resources::SetRoot(TIPTOE_ASSET_DIR);
    struct Case {
        const char* skeleton;
        std::vector<const char*> animations;
    } cases[] = {{"shop_keeper", {"no start", "start", "idle", "trade"}}, {"cat", {"run", "stand"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skeleton);
        std::string folder = std::string("Skeletons/") + c.skeleton;
        auto data = SkeletonData::Load(folder + "/" + c.skeleton + ".json");
        // A failed load ends the whole test, so the cases after it are not reached in that run.
        ASSERT_TRUE(data);
        for (const char* a : c.animations) EXPECT_NE(data->FindAnimation(a), nullptr) << a;
    }
    std::set<std::string> pictures;
    for (auto& f : Resources::ListFolder("Skeletons/shop_keeper", {".svg"})) pictures.insert(f.name);
    for (const char* p : {"body", "head", "arm", "tail", "eyes_open", "eyes_closed", "cap", "zzz", "gift"})
        EXPECT_TRUE(pictures.count(p)) << p;
}

namespace {
// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string and no
// error, so a caller that needs the file must check for that.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

// No two items look alike: neither their icons nor what they put on the character.
TEST(ShippedArt, NoTwoItemsLookAlike) {
    Log::SetQuiet(true);
    const std::filesystem::path root = TIPTOE_ASSET_DIR;
    Resources::SetRoot(root.string());
    std::vector<ItemData> items;
    std::string error;
    ASSERT_TRUE(JsonList::Parse<ItemData>(*Resources::LoadText("ItemData"), items, error)) << error;
    // A skin's look: the pictures of every slot and attachment it fills, in order.
    auto looks = [&](const std::string& skeleton) {
        auto doc = nlohmann::json::parse(ReadFile(root / "Skeletons" / skeleton / (skeleton + ".json")));
        std::map<std::string, std::string> out;
        for (auto& [skin, slots] : doc["skins"].items()) {
            std::string look;
            // The JSON library keeps object keys sorted, so two skins filling the same slots are
            // joined in the same order however the file lists them. Slot and attachment names are
            // part of the text, so one picture used in two different slots makes two different
            // looks.
            for (auto& [slot, atts] : slots.items())
                for (auto& [att, region] : atts.items())
                    look += slot + "/" + att + "=" + ReadFile(root / "Skeletons" / skeleton /
                                                              (region["image"].get<std::string>() + ".svg"));
            out[skin] = look;
        }
        return out;
    };
    std::map<std::string, std::string> cat = looks("cat"), dog = looks("dog");
    std::map<std::string, std::string> iconOf, lookOf;
    for (const ItemData& item : items) {
        SCOPED_TRACE(item.name);
        const std::string icon = ReadFile(root / "IconShop" / (item.name + ".svg"));
        // Without this, two missing icons would both read as empty and be reported as the same
        // picture.
        ASSERT_FALSE(icon.empty());
        const auto& skins = item.type == ItemType::PlayerSkin ? cat : dog;
        ASSERT_TRUE(skins.count(item.name));
        // The type number goes in front so that looks are compared within one item type; a dog
        // skin and an accessory with equal pictures do not collide.
        const std::string look = std::to_string(int(item.type)) + skins.at(item.name);
        // emplace keeps the first entry when the key is already there, so a false second means a
        // repeat, and the lookup in the message names the earlier item.
        EXPECT_TRUE(iconOf.emplace(icon, item.name).second) << "same icon as " << iconOf[icon];
        EXPECT_TRUE(lookOf.emplace(look, item.name).second) << "same look as " << lookOf[look];
    }
}
