#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// A timed input script: JSON lines {"at": seconds, "do": action, ...}, sorted by "at".
struct ScriptAction {
    double at = 0;
    std::string what;    // click press release hold key pause resume quit clock ads dump
    std::string target;  // click
    std::string key;     // key: escape, enter, space, up, down, left, right or pause
    double seconds = 0;  // hold
    int64_t addSeconds = 0;  // clock
    std::string mode;    // ads
    int line = 0;
};

class Script {
public:
    // False with `error` naming the line when the text is not a valid script.
    static bool Parse(const std::string& text, std::vector<ScriptAction>& out, std::string& error);
    static bool Load(const std::string& path, std::vector<ScriptAction>& out, std::string& error);
};

}  // namespace eng
