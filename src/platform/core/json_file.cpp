/*
 * Reads a stored JSON object and reports whether its owner may write the file again. Read loads
 * the text through StoredFile and parses it with JsonText; a file it can't use goes to SetAside,
 * whose failure turns the result into Locked. The text stays in text_, so KeepCopy has to come
 * after a Read.
 */
#include "platform/core/json_file.h"
#include "platform/core/atomic_file.h"
#include "platform/core/json_text.h"
#include "platform/core/stored_file.h"
#include "platform/core/log.h"
#include <nlohmann/json.hpp>

namespace eng {

JsonFile::JsonFile(std::string path, std::string what) : path_(std::move(path)), what_(std::move(what)) {}

JsonFile::State JsonFile::Read(nlohmann::json& out) {
    out = nlohmann::json::object();
    std::string why;
    switch (StoredFile::Read(path_, text_, why)) {
        case StoredFile::State::Absent: return State::Absent;
        case StoredFile::State::Failed:
            Log::Error(what_ + " " + path_ + " cannot be read (" + why +
                       "); left as it is, playing from defaults without saving");
            return State::Locked;
        case StoredFile::State::Unusable: return SetAside(why);
        case StoredFile::State::Read: break;
    }
    if (JsonText::Parse(text_, out, why) && out.is_object()) return State::Read;
    // A failed parse leaves out null and a parse of [1, 2] leaves an array, so it is emptied again
    // for the caller to start from.
    out = nlohmann::json::object();
    return SetAside(why.empty() ? "is not a JSON object" : "is not readable JSON (" + why + ")");
}

JsonFile::State JsonFile::SetAside(const std::string& why) {
    std::string aside = AtomicFile::SetAside(path_);
    if (aside.empty()) {
        Log::Error(what_ + " " + path_ + " " + why + " and could not be moved aside; left as it is, "
                   "playing from defaults without saving");
        return State::Locked;
    }
    Log::Error(what_ + " " + path_ + " " + why + "; kept as " + aside);
    return State::SetAside;
}

bool JsonFile::KeepCopy(const std::string& why) {
    // Passes the bytes Read took in, so the copy matches what was parsed.
    std::string kept = AtomicFile::KeepCopy(path_, text_);
    if (kept.empty()) {
        Log::Error(what_ + " " + path_ + ": " + why + ", and no copy could be kept; left as it is, playing without saving");
        return false;
    }
    Log::Error(what_ + " " + path_ + ": " + why + "; the file is kept as " + kept);
    return true;
}

}  // namespace eng
