/*
 * Converts a catalogue entry to and from JSON under the same keys, with both enums written as
 * plain numbers.
 */
#include "data/item_data.h"

#include <nlohmann/json.hpp>

#include "data/json_field.h"

ItemData::ItemData()
    : id(0), type(static_cast<ItemType>(0)), unlocktype(static_cast<ItemUnlockType>(0)), count(0) {}

nlohmann::ordered_json ItemData::ToJson() const {
    nlohmann::ordered_json j;
    j["id"] = id;
    j["name"] = name;
    j["type"] = static_cast<int>(type);
    j["unlocktype"] = static_cast<int>(unlocktype);
    j["count"] = count;
    j["displayname"] = displayname;
    return j;
}

bool ItemData::ReadJson(const nlohmann::json& j, std::string& error) {
    // The chain stops at the first failure: fields read before it keep their new values, later
    // ones stay as they were. ReadEnum without bounds also accepts numbers that have no
    // enumerator.
    return JsonField::ExpectObject(j, error) && JsonField::Read(j, "id", id, error) &&
           JsonField::Read(j, "name", name, error) && JsonField::ReadEnum(j, "type", type, error) &&
           JsonField::ReadEnum(j, "unlocktype", unlocktype, error) && JsonField::Read(j, "count", count, error) &&
           JsonField::Read(j, "displayname", displayname, error);
}
