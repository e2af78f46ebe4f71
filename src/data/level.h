#pragma once
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "data/milestone.h"

// One level of "LevelData". Its compact strings are parsed on first use and cached.
class Level {
public:
    Level();

    // Parsed from `object`, in its order; parsed again while it yields nothing.
    const std::vector<::Milestone>& Milestone() const;
    // Parsed from `enermyDataString`: per scan its trigger distance, warning time and scan time.
    const std::vector<std::vector<float>>& EnermyData() const;

    nlohmann::ordered_json ToJson() const;
    bool ReadJson(const nlohmann::json& j, std::string& error);

    int level;
    std::vector<std::string> object;  // "distance_id", e.g. "12.5_3"
    float totalDistance;
    std::vector<std::string> enermyDataString;  // "trigger_warning_scan", e.g. "15_3,5_2"

private:
    void GenerateMilestones() const;
    void GenerateEnermyData() const;

    mutable std::vector<::Milestone> milestone;
    mutable std::vector<std::vector<float>> enermyData;
};
