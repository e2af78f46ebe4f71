#pragma once
#include "platform/services/remote_config_service.h"
#include <optional>

namespace eng {

// Serves remote_config.json (a JSON object) from the data folder, or else from the asset root.
// No file at all is a successful fetch of nothing, so the defaults stand; an unreadable file is a
// failed fetch with an error line.
class LocalRemoteConfigService : public RemoteConfigService {
public:
    static constexpr const char* FILE_NAME = "remote_config.json";
    // Empty: the application's data folder at the time of each fetch.
    explicit LocalRemoteConfigService(std::string dataDir = {});

    void SetDefaults(const std::map<std::string, std::string>& defaults) override;
    void FetchAsync(std::function<void(FetchStatus)> done) override;
    FetchStatus LastFetchStatus() const override { return lastStatus_; }
    void Activate(std::function<void(bool activated)> done) override;
    std::vector<std::string> Keys() const override;
    RemoteConfigValue GetValue(const std::string& key) const override;

    // Tests: every fetch reports this status (and fetches nothing) until cleared.
    void ForceFetchStatus(std::optional<FetchStatus> s) { forced_ = s; }
    const std::string& lastError() const { return lastError_; }

private:
    FetchStatus ReadFile(std::map<std::string, std::string>& out, std::string& source);
    std::string dataDir_;
    std::map<std::string, std::string> defaults_, active_;
    std::optional<std::map<std::string, std::string>> fetched_;
    FetchStatus lastStatus_ = FetchStatus::Pending;
    std::optional<FetchStatus> forced_;
    std::string lastError_;
};

}  // namespace eng
