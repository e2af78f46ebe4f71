#pragma once
#include <cstdint>
#include <string>

namespace eng {

// Analytics events: a name with at most one parameter. Nothing is returned or awaited.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& param, int64_t value) = 0;
    virtual void LogEvent(const std::string& name, const std::string& param, const std::string& value) = 0;
};

}  // namespace eng
