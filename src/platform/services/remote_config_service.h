#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {

enum class FetchStatus { Success, Failure, Pending };
// Where a value came from: nowhere (empty text), the defaults, or the fetched configuration.
enum class ValueSource { Static, Default, Remote };

struct RemoteConfigValue {
    std::string value;
    ValueSource source = ValueSource::Static;
};

// Remote configuration: defaults, then fetched values that take effect once activated.
// Callbacks run on the main thread, during a frame.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;
    virtual void SetDefaults(const std::map<std::string, std::string>& defaults) = 0;
    // Always fetches afresh (no cache); the status is also kept as LastFetchStatus.
    virtual void FetchAsync(std::function<void(FetchStatus)> done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;  // Pending until a fetch has finished
    // Makes the last fetched values current; true when there were fetched values to activate.
    virtual void Activate(std::function<void(bool activated)> done) = 0;
    // Every key, defaults included, in name order.
    virtual std::vector<std::string> Keys() const = 0;
    virtual RemoteConfigValue GetValue(const std::string& key) const = 0;
};

inline const char* FetchStatusName(FetchStatus s) {
    switch (s) {
        case FetchStatus::Success: return "success";
        case FetchStatus::Failure: return "failure";
        default: return "pending";
    }
}

}  // namespace eng
