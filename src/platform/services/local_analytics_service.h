#pragma once
#include "platform/services/analytics_service.h"
#include <nlohmann/json_fwd.hpp>
#include <cstddef>

namespace eng {

// Appends each event as one JSON line to analytics.jsonl in the data folder, rolling it over at 1 MB.
class LocalAnalyticsService : public AnalyticsService {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    // Past this the log rolls over to FILE_NAME.1 (the one old file kept) and starts afresh.
    static constexpr size_t MAX_BYTES = 1u << 20;
    // Empty: the application's data folder at the time of each event.
    explicit LocalAnalyticsService(std::string dataDir = {});

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& param, int64_t value) override;
    void LogEvent(const std::string& name, const std::string& param, const std::string& value) override;
    std::string path() const;

private:
    void Record(const std::string& name, const std::string* param, const nlohmann::ordered_json* value);
    static bool Append(const std::string& path, const std::string& text, std::string& error);
    std::string dataDir_;
    bool failedReported_ = false;
};

}  // namespace eng
