#pragma once
#include <nlohmann/json_fwd.hpp>

#include <string>

// One row of the win rewards "WinRewardData"; rows are used by position.
class WindRewardData {
public:
    WindRewardData();

    nlohmann::ordered_json ToJson() const;
    bool ReadJson(const nlohmann::json& j, std::string& error);

    int level;  // for whoever edits the file; never read by the game
    int gold;
};
