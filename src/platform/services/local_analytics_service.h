#pragma once
#include "platform/services/analytics_service.h"
#include <nlohmann/json_fwd.hpp>

namespace eng {

// Appends each event as one JSON line to analytics.jsonl in the data folder.
class LocalAnalyticsService : public AnalyticsService {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    // Empty: the application's data folder at the time of each event.
    explicit LocalAnalyticsService(std::string dataDir = {});

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& param, int64_t value) override;
    void LogEvent(const std::string& name, const std::string& param, const std::string& value) override;
    std::string path() const;

private:
    void Record(const std::string& name, const std::string* param, const nlohmann::ordered_json* value);
    std::string dataDir_;
    bool failedReported_ = false;
};

}  // namespace eng
