/*
 * Turns a script's text into a list of checked actions, one JSON object per line, and stops at the
 * first bad line with its number in the error. Load reads the whole file and hands it to Parse.
 * Session::ApplyDue later walks the list from front to back by time, and relies on the order and
 * the field checks made here.
 */
#include "platform/backend/script.h"
#include <nlohmann/json.hpp>
#include "platform/core/device_clock.h"
#include <fstream>
#include <set>
#include <sstream>

namespace eng {

namespace {
// Always false, so a check can set the message and leave Parse in one statement.
bool Fail(std::string& error, int line, const std::string& why) {
    error = "script line " + std::to_string(line) + ": " + why;
    return false;
}
}  // namespace

bool Script::Parse(const std::string& text, std::vector<ScriptAction>& out, std::string& error) {
    // A name added here also needs a branch in Session::ApplyDue, which passes over names it does
    // not match.
    static const std::set<std::string> known = {"click", "press", "release", "hold", "key", "pause",
                                                "resume", "quit", "clock",   "ads",  "dump"};
    static const std::set<std::string> keys = {"escape", "enter", "space", "up", "down", "left", "right", "pause"};
    static const std::set<std::string> modes = {"complete", "skip", "unavailable", "fail"};
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    double last = 0;
    // After a failure `out` still holds the actions before the bad line, so callers must heed the
    // result.
    out.clear();
    while (std::getline(in, raw)) {
        ++line;
        // Blank lines are skipped but already counted, so reported numbers match the text; "\r"
        // covers files with Windows line ends.
        if (raw.find_first_not_of(" \t\r") == std::string::npos) continue;
        // With exceptions off, malformed JSON comes back as a discarded value.
        auto j = nlohmann::json::parse(raw, nullptr, false);
        if (j.is_discarded() || !j.is_object()) return Fail(error, line, "not a JSON object");
        if (!j.contains("at") || !j["at"].is_number()) return Fail(error, line, "\"at\" must be a number");
        if (!j.contains("do") || !j["do"].is_string()) return Fail(error, line, "\"do\" must be a string");
        ScriptAction a;
        a.line = line;
        a.at = j["at"].get<double>();
        a.what = j["do"].get<std::string>();
        if (!(a.at >= 0)) return Fail(error, line, "\"at\" must not be negative");
        // Equal times pass and keep their order: 3 after 3 is accepted, 2 after 3 is not. ApplyDue
        // stops at the first line not yet due, so a misplaced earlier line would run late.
        if (a.at < last) return Fail(error, line, "lines must be sorted by \"at\"");
        last = a.at;
        if (!known.count(a.what)) return Fail(error, line, "unknown action \"" + a.what + "\"");
        if (a.what == "click") {
            if (!j.contains("target") || !j["target"].is_string() || j["target"].get<std::string>().empty())
                return Fail(error, line, "click needs a \"target\" string");
            a.target = j["target"].get<std::string>();
        } else if (a.what == "hold") {
            if (!j.contains("seconds") || !j["seconds"].is_number() || j["seconds"].get<double>() < 0)
                return Fail(error, line, "hold needs \"seconds\" >= 0");
            a.seconds = j["seconds"].get<double>();
        } else if (a.what == "key") {
            if (!j.contains("key") || !j["key"].is_string() || !keys.count(j["key"].get<std::string>()))
                return Fail(error, line, "key needs \"key\": escape, enter, space, up, down, left, right or pause");
            a.key = j["key"].get<std::string>();
        } else if (a.what == "clock") {
            if (!j.contains("add_seconds") || !j["add_seconds"].is_number_integer())
                return Fail(error, line, "clock needs a whole number \"add_seconds\"");
            const auto& add = j["add_seconds"];
            // Non-negative integers are stored unsigned and compared as such: 18446744073709551615
            // read as int64_t would become -1 and slip through the range.
            bool tooFar = add.is_number_unsigned() ? add.get<uint64_t>() > uint64_t(DeviceClock::MAX_JUMP)
                                                   : add.get<int64_t>() < -DeviceClock::MAX_JUMP || add.get<int64_t>() > DeviceClock::MAX_JUMP;
            if (tooFar)
                return Fail(error, line, "clock \"add_seconds\" must be within " + std::to_string(DeviceClock::MAX_JUMP) +
                                             " seconds either way");
            a.addSeconds = add.get<int64_t>();
        } else if (a.what == "ads") {
            if (!j.contains("mode") || !j["mode"].is_string() || !modes.count(j["mode"].get<std::string>()))
                return Fail(error, line, "ads needs \"mode\": complete, skip, unavailable or fail");
            a.mode = j["mode"].get<std::string>();
        }
        // Actions without a branch above need only "at" and "do"; extra fields are ignored.
        out.push_back(std::move(a));
    }
    return true;
}

bool Script::Load(const std::string& path, std::vector<ScriptAction>& out, std::string& error) {
    std::ifstream in(path);
    // An unreadable file leaves `out` as it was, whereas an empty one parses to no actions and
    // succeeds.
    if (!in) {
        error = "cannot read script " + path;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), out, error);
}

}  // namespace eng
