#include "platform/core/file_store.h"
#include "platform/core/atomic_file.h"
#include "platform/core/json_file.h"
#include "platform/core/log.h"
#include <nlohmann/json.hpp>

namespace eng {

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
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.value().is_string())
            values_[it.key()] = it.value().get<std::string>();
        else
            foreign += (foreign.empty() ? "\"" : ", \"") + it.key() + "\"";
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
        text += nlohmann::json(k).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        text += ':';
        text += nlohmann::json(v).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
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
