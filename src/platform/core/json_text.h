#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace eng {

// Parses JSON the game stores or is handed, strictly: nested at most MAX_DEPTH deep, and a name
// given twice in one object makes the text unreadable (which one would count is anyone's guess).
// Never throws.
class JsonText {
public:
    static constexpr int MAX_DEPTH = 64;
    // False with `why` set (where and what) when the text is not such JSON.
    static bool Parse(const std::string& text, nlohmann::json& out, std::string& why);
};

}  // namespace eng
