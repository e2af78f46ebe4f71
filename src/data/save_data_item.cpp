/*
 * Reads and writes one collection entry as a flat JSON object, its three enums stored as plain
 * integers.
 */
#include "data/save_data_item.h"

#include <nlohmann/json.hpp>

#include "data/json_field.h"

// The two casts pick whichever enumerator has the value 0, so a new item starts with all its
// numbers at zero.
SaveDataItem::SaveDataItem()
    : id(0), status(ItemStatus::Locked), type(static_cast<ItemType>(0)), unlockType(static_cast<ItemUnlockType>(0)) {}

void SaveDataItem::SetData(int itemId, const std::string& itemName, const std::string& itemDisplayName,
                           ItemStatus itemStatus, ItemType itemType, ItemUnlockType itemUnlockType) {
    id = itemId;
    // The other overload sets everything but the id, which is already in place here.
    SetData(itemName, itemDisplayName, itemStatus, itemType, itemUnlockType);
}

void SaveDataItem::SetData(const std::string& itemName, const std::string& itemDisplayName, ItemStatus itemStatus,
                           ItemType itemType, ItemUnlockType itemUnlockType) {
    name = itemName;
    displayName = itemDisplayName;
    status = itemStatus;
    type = itemType;
    unlockType = itemUnlockType;
}

nlohmann::ordered_json SaveDataItem::ToJson() const {
    nlohmann::ordered_json j;
    j["id"] = id;
    j["name"] = name;
    j["displayName"] = displayName;
    j["status"] = static_cast<int>(status);
    j["type"] = static_cast<int>(type);
    j["unlockType"] = static_cast<int>(unlockType);
    return j;
}

// Reading stops at the first bad field. The enum bounds are the lowest and highest values
// accepted: status 0 to 3 spans Locked to HasUsed, so a new enumerator past the end needs its
// bound raised here.
bool SaveDataItem::ReadJson(const nlohmann::json& j, std::string& error) {
    return JsonField::ExpectObject(j, error) && JsonField::Read(j, "id", id, error) &&
           JsonField::Read(j, "name", name, error) && JsonField::Read(j, "displayName", displayName, error) &&
           JsonField::ReadEnum(j, "status", status, 0, 3, error) && JsonField::ReadEnum(j, "type", type, 0, 3, error) &&
           JsonField::ReadEnum(j, "unlockType", unlockType, 0, 4, error);
}
