/*
 * Reads and writes one win reward row as a JSON object, level before gold, with reading stopped at
 * the first field that fails.
 */
#include "data/wind_reward_data.h"

#include <nlohmann/json.hpp>

#include "data/json_field.h"

WindRewardData::WindRewardData() : level(0), gold(0) {}

nlohmann::ordered_json WindRewardData::ToJson() const {
    nlohmann::ordered_json j;
    j["level"] = level;
    j["gold"] = gold;
    return j;
}

bool WindRewardData::ReadJson(const nlohmann::json& j, std::string& error) {
    return JsonField::ExpectObject(j, error) && JsonField::Read(j, "level", level, error) &&
           JsonField::Read(j, "gold", gold, error);
}
