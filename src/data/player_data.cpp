#include "data/player_data.h"

#include <nlohmann/json.hpp>

#include "data/json_field.h"
#include "data/json_list.h"

PlayerData::PlayerData()
    : gold(0),
      level(0),
      vibrations(true),
      dayLoginCount(-1),
      lastDayLogin(0),
      buyShopCount(0),
      timeCdWatchAds(0),
      PLAYER_SKIN("cat_1"),
      ENERMY_ACC("default"),
      ENERMY_HEAD("boss_1"),
      sound(true),
      music(true),
      curLevelSkin(0),
      isFirstTimeOpenGift(true),
      hasRated(false) {}

nlohmann::ordered_json PlayerData::ToJson() const {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const SaveDataItem& item : collections) items.push_back(item.ToJson());

    nlohmann::ordered_json j;
    j["gold"] = gold;
    j["level"] = level;
    j["vibrations"] = vibrations;
    j["collections"] = std::move(items);
    j["dayLoginCount"] = dayLoginCount;
    j["lastDayLogin"] = lastDayLogin;
    j["buyShopCount"] = buyShopCount;
    j["timeCdWatchAds"] = timeCdWatchAds;
    j["PLAYER_SKIN"] = PLAYER_SKIN;
    j["ENERMY_ACC"] = ENERMY_ACC;
    j["ENERMY_HEAD"] = ENERMY_HEAD;
    j["sound"] = sound;
    j["music"] = music;
    j["curLevelSkin"] = curLevelSkin;
    j["isFirstTimeOpenGift"] = isFirstTimeOpenGift;
    j["hasRated"] = hasRated;
    return j;
}

std::string PlayerData::Dump() const { return ToJson().dump(); }

bool PlayerData::ReadJson(const nlohmann::json& j, std::string& error) {
    if (!JsonField::ExpectObject(j, error)) return false;
    bool ok = JsonField::ReadInRange(j, "gold", gold, -MAX_GOLD, MAX_GOLD, error) &&
              JsonField::ReadInRange(j, "level", level, -MAX_COUNT, MAX_COUNT, error) &&
              JsonField::Read(j, "vibrations", vibrations, error) &&
              JsonField::ReadInRange(j, "dayLoginCount", dayLoginCount, -MAX_COUNT, MAX_COUNT, error) &&
              JsonField::Read(j, "lastDayLogin", lastDayLogin, error) &&
              JsonField::Read(j, "buyShopCount", buyShopCount, error) &&
              JsonField::ReadInRange(j, "timeCdWatchAds", timeCdWatchAds, -MAX_UNIX_SECONDS, MAX_UNIX_SECONDS, error) &&
              JsonField::Read(j, "PLAYER_SKIN", PLAYER_SKIN, error) &&
              JsonField::Read(j, "ENERMY_ACC", ENERMY_ACC, error) &&
              JsonField::Read(j, "ENERMY_HEAD", ENERMY_HEAD, error) && JsonField::Read(j, "sound", sound, error) &&
              JsonField::Read(j, "music", music, error) && JsonField::Read(j, "curLevelSkin", curLevelSkin, error) &&
              JsonField::Read(j, "isFirstTimeOpenGift", isFirstTimeOpenGift, error) &&
              JsonField::Read(j, "hasRated", hasRated, error);
    if (!ok) return false;

    auto it = j.find("collections");
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_array()) {
        error = "key \"collections\": expected an array";
        return false;
    }
    std::vector<SaveDataItem> items;
    items.reserve(it->size());
    for (size_t i = 0; i < it->size(); ++i) {
        SaveDataItem item;
        std::string why;
        if (!item.ReadJson((*it)[i], why)) {
            error = "key \"collections\", entry " + std::to_string(i) + ": " + why;
            return false;
        }
        items.push_back(std::move(item));
    }
    collections = std::move(items);
    return true;
}

bool PlayerData::Parse(const std::string& text, PlayerData& out, std::string& error) {
    nlohmann::json root;
    if (!JsonList::ParseText(text, root, error)) return false;
    PlayerData record;
    if (!record.ReadJson(root, error)) return false;
    out = std::move(record);
    return true;
}
