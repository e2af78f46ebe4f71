/*
 * Serves configuration values from a JSON file in two steps. FetchAsync reads the file at once
 * into fetched_ and posts only the answer; Activate then moves those values into active_, where
 * GetValue finds them. Until then lookups keep giving the earlier values, so a fetch never changes
 * settings under a running game. Defaults sit beneath the active values and fill in for missing
 * keys.
 */
#include "platform/services/local_remote_config_service.h"
#include "platform/core/application.h"
#include "platform/core/json_file.h"
#include "platform/core/json_text.h"
#include "platform/core/stored_file.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/trace.h"
#include "platform/services/main_thread_queue.h"
#include "platform/services/service_system.h"
#include <nlohmann/json.hpp>
#include <set>

namespace eng {

LocalRemoteConfigService::LocalRemoteConfigService(std::string dataDir) : dataDir_(std::move(dataDir)) {}

void LocalRemoteConfigService::SetDefaults(const std::map<std::string, std::string>& defaults) { defaults_ = defaults; }

// Fills out with every key of the file as text: {"a": "x", "b": 3, "c": true} gives x, 3 and true.
// On failure out stays empty.
FetchStatus LocalRemoteConfigService::ReadFile(std::map<std::string, std::string>& out, std::string& source) {
    std::string dir = dataDir_.empty() ? Application::dataFolder() : dataDir_;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    // The data folder's copy is a stored file like the others: what cannot be read is kept aside
    // and the defaults stand. The shipped one is an asset: reported, never moved.
    nlohmann::json j;
    JsonFile stored(dir + FILE_NAME, "remote configuration");
    switch (stored.Read(j)) {
        case JsonFile::State::Read: source = stored.path(); break;
        // lastError_ is left empty here, which keeps FetchAsync from logging a second line for the
        // same problem.
        case JsonFile::State::SetAside:
        case JsonFile::State::Locked: return FetchStatus::Failure;  // its one line is said
        // Only a missing stored file leads to the shipped one. The two are never merged, so a
        // stored file hides all of the shipped keys.
        case JsonFile::State::Absent: {
            std::string shipped = Resources::PathOf(FILE_NAME), text, why;
            switch (StoredFile::Read(shipped, text, why)) {
                // Success with no values: activating this result clears the remote values and
                // leaves the defaults.
                case StoredFile::State::Absent: return FetchStatus::Success;  // nothing published
                case StoredFile::State::Read: break;
                default:
                    lastError_ = "remote configuration " + shipped + " " + why;
                    return FetchStatus::Failure;
            }
            if (!JsonText::Parse(text, j, why)) {
                lastError_ = "remote configuration " + shipped + " is not readable JSON (" + why + ")";
                return FetchStatus::Failure;
            }
            // A list or a bare number is valid JSON but has no keys to read.
            if (!j.is_object()) {
                lastError_ = "remote configuration " + shipped + " must be a JSON object of keys and values";
                return FetchStatus::Failure;
            }
            source = shipped;
            break;
        }
    }
    // Values are kept as text: strings as they are, anything else as its JSON (nested at most
    // 64 deep, so this never recurses far).
    for (auto it = j.begin(); it != j.end(); ++it)
        out[it.key()] = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
    return FetchStatus::Success;
}

void LocalRemoteConfigService::FetchAsync(std::function<void(FetchStatus)> done) {
    ServiceSystem::Ensure();
    // Cleared first, so a failure that sets no message is not reported with the text of an earlier
    // one.
    lastError_.clear();
    std::map<std::string, std::string> values;
    std::string source;
    FetchStatus status;
    if (forced_) {
        // A forced status skips the file. Forced success therefore delivers an empty set, traced
        // as 0 keys.
        status = *forced_;
        if (status == FetchStatus::Failure) lastError_ = "remote configuration fetch failed";
    } else {
        status = ReadFile(values, source);
    }
    if (!lastError_.empty()) Log::Error(lastError_);
    // A failed fetch leaves an earlier result that was not yet activated in place, and it can
    // still be activated.
    if (status == FetchStatus::Success) fetched_ = std::move(values);
    lastStatus_ = status;

    Trace::Json f = {{"action", "fetch"}, {"status", FetchStatusName(status)}};
    if (status == FetchStatus::Success) f["keys"] = fetched_->size();
    Trace::Emit("remote_config", f);
    if (done) MainThreadQueue::Post([done = std::move(done), status] { done(status); });
}

void LocalRemoteConfigService::Activate(std::function<void(bool activated)> done) {
    ServiceSystem::Ensure();
    // False when nothing was fetched since the last activation, so a second call straight after
    // reports false and changes nothing.
    bool activated = fetched_.has_value();
    if (activated) {
        // Replaces the whole set: a key missing from the new values falls back to its default
        // instead of keeping its old remote value.
        active_ = std::move(*fetched_);
        fetched_.reset();
    }
    Trace::Emit("remote_config", {{"action", "activate"}, {"activated", activated}});
    if (done) MainThreadQueue::Post([done = std::move(done), activated] { done(activated); });
}

std::vector<std::string> LocalRemoteConfigService::Keys() const {
    // The set merges keys found in both maps and returns them sorted.
    std::set<std::string> keys;
    for (auto& [k, v] : defaults_) keys.insert(k);
    for (auto& [k, v] : active_) keys.insert(k);
    return {keys.begin(), keys.end()};
}

// The lookup goes by key, not content, so an empty remote value still hides the default. A key in
// neither map gives a default-made result.
RemoteConfigValue LocalRemoteConfigService::GetValue(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
    return {};
}

}  // namespace eng
