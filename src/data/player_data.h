#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/save_data_item.h"

// The saved player record, kept as JSON text under "PlayerData".
class PlayerData {
public:
    PlayerData();

    // What reading accepts for the numbers the game adds to: far past real play, far from overflow.
    static constexpr int MAX_GOLD = 1'000'000'000;
    static constexpr int MAX_COUNT = 1'000'000;  // level, dayLoginCount
    static constexpr std::int64_t MAX_UNIX_SECONDS = 10'000'000'000'000;  // timeCdWatchAds

    // Every field in declaration order; Dump() is the compact stored text.
    nlohmann::ordered_json ToJson() const;
    std::string Dump() const;

    // Fills the fields whose keys are present; unknown keys are ignored.
    bool ReadJson(const nlohmann::json& j, std::string& error);
    // On failure `out` is left untouched and `error` says what was wrong.
    static bool Parse(const std::string& text, PlayerData& out, std::string& error);

    int gold;
    int level;
    bool vibrations;
    std::vector<SaveDataItem> collections;
    int dayLoginCount;
    int lastDayLogin;
    int buyShopCount;
    std::int64_t timeCdWatchAds;
    std::string PLAYER_SKIN;
    std::string ENERMY_ACC;
    std::string ENERMY_HEAD;
    bool sound;
    bool music;
    int curLevelSkin;
    bool isFirstTimeOpenGift;
    bool hasRated;
};
