#include "platform/core/file_store.h"
#include "platform/core/atomic_file.h"
#include "platform/core/json_file.h"
#include "platform/core/log.h"
#include <nlohmann/json.hpp>

namespace eng {

namespace {
// As the JSON writer quotes it: plain printable ASCII directly, anything else (control
// characters, UTF-8, invalid bytes replaced) through the writer itself.
void AppendString(std::string& out, const std::string& s) {
    bool plain = true;
    for (unsigned char c : s) plain = plain && c >= 0x20 && c < 0x80;
    if (!plain) {
        out += nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    out += '"';
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}
}  // namespace

bool (*FileStore::beforeRename)() = nullptr;

FileStore::FileStore(std::string dir) : dir_(std::move(dir)) {
    if (!dir_.empty() && dir_.back() != '/') dir_ += '/';
    path_ = dir_ + "prefs.json";
    JsonFile file(path_, "store file");
    nlohmann::json j;
    JsonFile::State state = file.Read(j);
    locked_ = state == JsonFile::State::Locked;
    if (state != JsonFile::State::Read) return;
    std::string foreign;
    // The object's names come sorted, as the map keeps them: each goes in at the end.
    for (auto& [key, value] : j.get_ref<nlohmann::json::object_t&>()) {
        if (value.is_string())
            values_.emplace_hint(values_.end(), key, std::move(value.get_ref<std::string&>()));
        else
            foreign += (foreign.empty() ? "\"" : ", \"") + key + "\"";
    }
    // The next save would drop what is not a string: keep the file as it was first.
    if (!foreign.empty() && !file.KeepCopy("not a string under " + foreign)) locked_ = true;
}

bool FileStore::Save() {
    if (locked_ || readOnly_) return false;  // said once, when the file was read or the folder locked
    // Written out key by key: one pass, however many keys the store holds (an ordered_json object
    // looks each new key up among all before it).
    std::string text = "{";
    for (auto& [k, v] : values_) {
        if (text.size() > 1) text += ',';
        AppendString(text, k);
        text += ':';
        AppendString(text, v);
    }
    text += '}';
    std::string error;
    if (AtomicFile::Write(path_, text, error, beforeRename)) {
        failedReported_ = false;
        return true;
    }
    if (beforeRename && error == "stopped before the rename") return false;  // a simulated crash
    if (!failedReported_) Log::Error("cannot save the store in " + dir_ + " (" + error + "); keeping it in memory");
    failedReported_ = true;
    return false;
}

}  // namespace eng
