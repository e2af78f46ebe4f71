#pragma once
#include <nlohmann/json_fwd.hpp>

#include <string>

#include "data/item_type.h"
#include "data/item_unlock_type.h"

// One entry of the item catalogue "ItemData" (read-only).
class ItemData {
public:
    ItemData();

    nlohmann::ordered_json ToJson() const;
    bool ReadJson(const nlohmann::json& j, std::string& error);

    int id;
    std::string name;  // skin name in the skeleton and icon sprite name
    ItemType type;
    ItemUnlockType unlocktype;
    int count;  // level for Level items, login-day count for DailyLogin items
    std::string displayname;
};
