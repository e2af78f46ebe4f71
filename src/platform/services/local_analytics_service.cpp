#include "platform/services/local_analytics_service.h"
#include "platform/core/application.h"
#include "platform/core/device_clock.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

namespace eng {

LocalAnalyticsService::LocalAnalyticsService(std::string dataDir) : dataDir_(std::move(dataDir)) {}

std::string LocalAnalyticsService::path() const {
    std::string dir = dataDir_.empty() ? Application::dataFolder : dataDir_;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir + FILE_NAME;
}

void LocalAnalyticsService::LogEvent(const std::string& name) { Record(name, nullptr, nullptr); }

void LocalAnalyticsService::LogEvent(const std::string& name, const std::string& param, int64_t value) {
    nlohmann::ordered_json v = value;
    Record(name, &param, &v);
}

void LocalAnalyticsService::LogEvent(const std::string& name, const std::string& param, const std::string& value) {
    nlohmann::ordered_json v = value;
    Record(name, &param, &v);
}

void LocalAnalyticsService::Record(const std::string& name, const std::string* param, const nlohmann::ordered_json* value) {
    Trace::Json f = {{"event", name}};
    if (param) {
        f["param"] = *param;
        f["value"] = *value;
    }
    Trace::Emit("analytics", f);

    Trace::Json line = {{"time", DeviceClock::UnixSeconds()}};
    for (auto it = f.begin(); it != f.end(); ++it) line[it.key()] = it.value();
    std::string p = path();
    if (auto slash = p.rfind('/'); slash != std::string::npos && slash > 0) ::mkdir(p.substr(0, slash).c_str(), 0755);
    std::ofstream out(p, std::ios::app);
    if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // The line only reaches the disk at the flush; a full disk says so there, not before.
    if (out) out.flush();
    if (!out) {
        if (!failedReported_) Log::Error("cannot write analytics to " + p + " (" + std::strerror(errno) + ")");
        failedReported_ = true;
        return;
    }
    failedReported_ = false;
}

}  // namespace eng
