#include "platform/core/file_store.h"
#include "platform/core/atomic_file.h"
#include "platform/core/log.h"
#include <nlohmann/json.hpp>
#include <cstdio>
#include <fstream>
#include <sstream>

bool (*FileStore::beforeRename)() = nullptr;


FileStore::FileStore(std::string dir) : dir_(std::move(dir)) {
    if (!dir_.empty() && dir_.back() != '/') dir_ += '/';
    path_ = dir_ + "prefs.json";
    std::ifstream in(path_);
    if (!in) return;
    std::stringstream ss;
    ss << in.rdbuf();
    auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (!j.is_object()) {
        // Keep the unreadable file aside rather than overwrite it on the next save.
        std::string aside = AtomicFile::SetAside(path_);
        Log::Error("store file " + path_ + " is not a JSON object; " +
                   (aside.empty() ? std::string("it could not be moved aside") : "kept as " + aside));
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.value().is_string()) values_[it.key()] = it.value().get<std::string>();
}

bool FileStore::Save() {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (auto& [k, v] : values_) j[k] = v;
    std::string text = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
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
