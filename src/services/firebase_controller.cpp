/*
 * Sends analytics events and copies the remote configuration into a local map once a fetch has
 * ended. Start hands the defaults to the service and then begins the fetch; the answer leads to
 * FetchComplete, which activates the new values on success and goes on to GenerateKeys whatever
 * the status. GetRemoteConfig does not use that map: ReadConfigJson asks the service each time.
 */
#include "services/firebase_controller.h"
#include "foundation/singleton_impl.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/services/analytics_service.h"
#include "platform/services/remote_config_service.h"
#include "platform/services/services.h"

using namespace eng;

namespace {
// The controller may be gone with its scene (or on its way out) before the service answers.
FirebaseController* Alive(const Weak<FirebaseController>& self) {
    FirebaseController* c = self.Get();
    return c && !c->gameObject()->destroyed() ? c : nullptr;
}
}  // namespace

void FirebaseController::TrackEvent(const std::string& eventName, const std::string& parameterName,
                                    int parameterValue) {
    Services::Analytics().LogEvent(eventName, parameterName, static_cast<int64_t>(parameterValue));
}

void FirebaseController::TrackEvent(const std::string& eventName, const std::string& parameterName,
                                    const std::string& parameterValue) {
    Services::Analytics().LogEvent(eventName, parameterName, parameterValue);
}

void FirebaseController::TrackEvent(const std::string& eventName) { Services::Analytics().LogEvent(eventName); }

// Text that is not JSON, such as a bare word without quotes, gives false and leaves out as it was,
// since parse throws before the assignment.
bool FirebaseController::ReadConfigJson(const std::string& key, nlohmann::json& out) const {
    RemoteConfigValue v = Services::RemoteConfig().GetValue(key);
    try {
        out = nlohmann::json::parse(v.value);
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

void FirebaseController::Start() {
    SetDefault();
    FetchDataAsync();
}

void FirebaseController::InitRemoteConfig() {
    SetDefault();
    FetchDataAsync();
}

void FirebaseController::SetDefault() {
    // With no defaults configured the service is not called at all.
    if (defaultParams.empty()) return;
    std::map<std::string, std::string> defaults;
    // emplace keeps the first entry when a key is listed twice.
    for (const DefaultFirebaseRemoteConfigItem& item : defaultParams) defaults.emplace(item.key, item.value);
    Services::RemoteConfig().SetDefaults(defaults);
}

void FirebaseController::FetchDataAsync() {
    Log::Info("FetchDataAsync");
    Weak<FirebaseController> self(this);
    Services::RemoteConfig().FetchAsync([self](FetchStatus status) {
        if (FirebaseController* c = Alive(self)) c->FetchComplete(status);
    });
}

void FirebaseController::FetchComplete(FetchStatus /*status*/) {
    Log::Info("FetchComplete");
    // The service's last status decides, as the game always read it.
    switch (Services::RemoteConfig().LastFetchStatus()) {
        case FetchStatus::Success: {
            Weak<FirebaseController> self(this);
            // Keys are read only after activation has answered. Its result is ignored, so a
            // refused activation still fills the map with what the service holds.
            Services::RemoteConfig().Activate([self](bool) {
                if (FirebaseController* c = Alive(self)) c->GenerateKeys();
            });
            break;
        }
        case FetchStatus::Failure:
            Log::Error("Fetch failed!");
            // A failed fetch still publishes the keys the service has, so code waiting for
            // OnGeneratedKeys is called either way.
            GenerateKeys();
            break;
        case FetchStatus::Pending:
            Log::Error("Fetch pending!");
            GenerateKeys();
            break;
    }
}

void FirebaseController::GenerateKeys() {
    RemoteConfigService& config = Services::RemoteConfig();
    for (const std::string& key : config.Keys()) {
        std::string value = config.GetValue(key).value;
        // A later pass overwrites existing keys, but a key the service no longer lists keeps its
        // old entry.
        remoteConfigs.insert_or_assign(key, value);
        Log::Info("Firebase Remoteconfig - Add: " + key + " - " + value);
    }
    // The flag is set after the delegate returns, so code called from here finds the map filled
    // but, on the first pass, keysGenerated still false.
    if (OnGeneratedKeys) OnGeneratedKeys();
    keysGenerated = true;
}

template class Singleton<FirebaseController>;
