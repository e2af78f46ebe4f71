/*
 * Holds a level as its compact strings and turns them into milestones and scan numbers when first
 * asked. The getters are const and fill mutable caches, where empty means not parsed yet. ReadJson
 * empties both caches, while ToJson writes just the source fields.
 */
#include "data/level.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>

#include "data/invariant_number.h"
#include "data/json_field.h"

namespace {

// Empty parts between separators are kept, as the formats count positions.
std::vector<std::string> Split(std::string_view text, char separator) {
    // The result has at least one part, even for empty text, so callers may read parts[0]
    // unchecked.
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Level files write decimals with either separator.
std::string CommaToPoint(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

}  // namespace

Level::Level() : level(0), totalDistance(0.0f) {}

// The method's name hides the type inside the class, hence ::Milestone.
const std::vector<::Milestone>& Level::Milestone() const {
    // Once filled, the cache does not follow direct changes to object; ReadJson is what resets it.
    if (milestone.empty()) GenerateMilestones();
    return milestone;
}

const std::vector<std::vector<float>>& Level::EnermyData() const {
    if (enermyData.empty()) GenerateEnermyData();
    return enermyData;
}

void Level::GenerateMilestones() const {
    for (const std::string& s : object) {
        std::vector<std::string> parts = Split(s, '_');
        float distance = 0.0f;
        if (!InvariantNumber::TryParseFloat(parts[0], distance) || parts.size() < 2) continue;
        int id = 0;
        // With the comma made a point, it marks a fraction and not a group: "3,0" gives 3, "3,5"
        // is skipped, and "1,000" gives 1.
        if (!InvariantNumber::TryParseInt(CommaToPoint(parts[1]), id)) continue;
        milestone.emplace_back(id, distance);
    }
}

void Level::GenerateEnermyData() const {
    for (const std::string& e : enermyDataString) {
        std::vector<float> numbers;
        for (const std::string& part : Split(e, '_')) {
            float value = 0.0f;
            // "15_3,5_2" becomes 15, 3.5 and 2.
            if (InvariantNumber::TryParseDecimal(CommaToPoint(part), value)) numbers.push_back(value);
        }
        if (!numbers.empty()) enermyData.push_back(std::move(numbers));
    }
}

nlohmann::ordered_json Level::ToJson() const {
    nlohmann::ordered_json j;
    j["level"] = level;
    j["object"] = object;
    j["totalDistance"] = totalDistance;
    j["enermyDataString"] = enermyDataString;
    return j;
}

bool Level::ReadJson(const nlohmann::json& j, std::string& error) {
    // Cleared before reading, so milestones and scans of the previous strings cannot outlive them,
    // even when a read fails.
    milestone.clear();
    enermyData.clear();
    return JsonField::ExpectObject(j, error) && JsonField::Read(j, "level", level, error) &&
           JsonField::Read(j, "object", object, error) && JsonField::Read(j, "totalDistance", totalDistance, error) &&
           JsonField::Read(j, "enermyDataString", enermyDataString, error);
}
