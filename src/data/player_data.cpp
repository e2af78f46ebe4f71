/*
 * Turns the player record into JSON and back. Dump() serialises what ToJson() builds, and Parse()
 * takes the stored text, reads it into a fresh record through ReadJson() and moves that over the
 * caller's only when everything was accepted. ReadJson() checks the plain fields first and the
 * collection last, and the collection entries read and write themselves through SaveDataItem.
 */
#include "data/player_data.h"

#include <nlohmann/json.hpp>

#include "data/json_field.h"
#include "data/json_list.h"
#include "platform/core/json_text.h"

// These values double as the fallback for absent keys when Parse() builds its record: the text
// {"gold": 50} gives gold 50, level 0 and the skin "cat_1".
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

    // ordered_json keeps insertion order, so the assignments below fix the key order of the stored
    // text; plain json would sort the keys by name.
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

// The chain stops at its first failure, so `error` tells of that field alone. Fields read before
// it may already hold new values, which is why Parse() reads into a record of its own.
bool PlayerData::ReadJson(const nlohmann::json& j, std::string& error) {
    if (!JsonField::ExpectObject(j, error)) return false;
    // Each number within what it means: a record outside them was not written by the game.
    // dayLoginCount starts at -1, before the first day is counted; days are days of the year.
    bool ok = JsonField::ReadInRange(j, "gold", gold, 0, MAX_GOLD, error) &&
              JsonField::ReadInRange(j, "level", level, 0, MAX_COUNT, error) &&
              JsonField::Read(j, "vibrations", vibrations, error) &&
              JsonField::ReadInRange(j, "dayLoginCount", dayLoginCount, -1, MAX_COUNT, error) &&
              JsonField::ReadInRange(j, "lastDayLogin", lastDayLogin, 0, 366, error) &&
              JsonField::ReadInRange(j, "buyShopCount", buyShopCount, 0, MAX_COUNT, error) &&
              JsonField::ReadInRange(j, "timeCdWatchAds", timeCdWatchAds, std::int64_t(0), MAX_UNIX_SECONDS, error) &&
              JsonField::Read(j, "PLAYER_SKIN", PLAYER_SKIN, error) &&
              JsonField::Read(j, "ENERMY_ACC", ENERMY_ACC, error) &&
              JsonField::Read(j, "ENERMY_HEAD", ENERMY_HEAD, error) && JsonField::Read(j, "sound", sound, error) &&
              JsonField::Read(j, "music", music, error) && JsonField::ReadInRange(j, "curLevelSkin", curLevelSkin, 0, MAX_COUNT, error) &&
              JsonField::Read(j, "isFirstTimeOpenGift", isFirstTimeOpenGift, error) &&
              JsonField::Read(j, "hasRated", hasRated, error);
    if (!ok) return false;

    auto it = j.find("collections");
    // An absent or null key leaves the current list alone, while an empty array replaces it with
    // an empty list.
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_array()) {
        error = "key \"collections\": expected an array";
        return false;
    }
    // Built aside and moved in at the end, so one bad entry cannot leave a half-filled collection.
    std::vector<SaveDataItem> items;
    items.reserve(it->size());
    for (size_t i = 0; i < it->size(); ++i) {
        SaveDataItem item;
        std::string why;
        if (!item.ReadJson((*it)[i], why)) {
            // The index counts from zero: a fault in the third item is reported as entry 2.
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
    if (!eng::JsonText::Parse(text, root, error)) return false;
    PlayerData record;
    if (!record.ReadJson(root, error)) return false;
    out = std::move(record);
    return true;
}
