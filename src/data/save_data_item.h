/*
 * Declares a collection entry that carries its own JSON reading and writing, so the player record
 * can hold a list of them.
 */
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <string>

#include "data/item_type.h"
#include "data/item_unlock_type.h"

// One entry of the player's collection.
class SaveDataItem {
public:
    // The numbers go into the save, so renumbering would change what existing saves mean.
    enum class ItemStatus : int {
        Locked = 0,
        HasUnlocked = 1,
        HasClaim = 2,
        HasUsed = 3,
    };

    SaveDataItem();

    void SetData(int id, const std::string& name, const std::string& displayName, ItemStatus status, ItemType type,
                 ItemUnlockType unlockType);
    // Keeps `id`.
    void SetData(const std::string& name, const std::string& displayName, ItemStatus status, ItemType type,
                 ItemUnlockType unlockType);

    nlohmann::ordered_json ToJson() const;
    bool ReadJson(const nlohmann::json& j, std::string& error);

    int id;
    std::string name;
    std::string displayName;
    ItemStatus status;
    ItemType type;
    ItemUnlockType unlockType;
};
