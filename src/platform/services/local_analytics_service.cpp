/*
 * Turns each event into a trace entry and one line of a JSON log. The LogEvent overloads meet in
 * Record, which builds the line and hands it to Append; that rolls a full log over and writes
 * through a descriptor from OpenLog. The file is opened and closed for each event, so no handle is
 * held between them. Failures never reach the caller: they end as an error line.
 */
#include "platform/services/local_analytics_service.h"
#include "platform/core/application.h"
#include "platform/core/atomic_file.h"
#include "platform/core/device_clock.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

namespace eng {

namespace {
// Opens the log for appending, never through a link nor into a FIFO or device: whatever sits
// at the name and is not a regular file is kept aside (with one error line) for a fresh one.
int OpenLog(const std::string& p, std::string& error) {
    // The first pass may find something else at the name and move it aside; the second then
    // creates the regular file.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // O_NOFOLLOW makes a link fail with ELOOP, and O_NONBLOCK makes a FIFO without a reader
        // fail with ENXIO instead of waiting for one. What still opens is checked by fstat.
        int fd = ::open(p.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
        // Other errors, such as a missing permission, do not show that the wrong kind of file is
        // there, so nothing is moved.
        if (fd < 0 && errno != ELOOP && errno != ENXIO) {
            error = std::strerror(errno);
            return -1;
        }
        if (fd >= 0) ::close(fd);
        std::string aside = AtomicFile::SetAside(p);
        if (aside.empty()) {
            error = "not a regular file, and it could not be moved aside";
            return -1;
        }
        Log::Error("analytics log " + p + " is not a regular file (or is a link); kept as " + aside);
    }
    error = "not a regular file";
    return -1;
}
}  // namespace

bool LocalAnalyticsService::Append(const std::string& p, const std::string& text, std::string& error) {
    int fd = OpenLog(p, error);
    if (fd < 0) return false;
    struct stat st {};
    // An empty log is never rolled over, so a line longer than the limit still gets written. A log
    // of 1048500 bytes rolls before a 100-byte line, since 1048600 is over 1048576; reaching the
    // limit exactly does not roll.
    if (::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size + off_t(text.size()) > off_t(MAX_BYTES)) {
        // Full: the current log becomes the one old file kept (rename replaces a name, links included).
        ::close(fd);
        if (::rename(p.c_str(), (p + ".1").c_str()) != 0) {
            error = std::string("cannot roll over: ") + std::strerror(errno);
            return false;
        }
        fd = OpenLog(p, error);
        if (fd < 0) return false;
    }
    // A write may take only part of the text, so the loop goes on from where it stopped and
    // repeats a call broken off by a signal.
    size_t off = 0;
    while (off < text.size()) {
        ssize_t n = ::write(fd, text.data() + off, text.size() - off);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        off += size_t(n);
    }
    // Closing can report a write error that came late, so it counts as a failure too.
    if (::close(fd) == 0) return true;
    error = std::strerror(errno);
    return false;
}

LocalAnalyticsService::LocalAnalyticsService(std::string dataDir) : dataDir_(std::move(dataDir)) {}

std::string LocalAnalyticsService::path() const {
    std::string dir = dataDir_.empty() ? Application::dataFolder() : dataDir_;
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

// The two pointers go together: value is read whenever param is set, so pass both or neither.
void LocalAnalyticsService::Record(const std::string& name, const std::string* param, const nlohmann::ordered_json* value) {
    Trace::Json f = {{"event", name}};
    if (param) {
        f["param"] = *param;
        f["value"] = *value;
    }
    Trace::Emit("analytics", f);

    Trace::Json line = {{"time", DeviceClock::UnixSeconds()}};
    for (auto it = f.begin(); it != f.end(); ++it) line[it.key()] = it.value();
    if (!Application::dataWritable()) return;  // another copy writes this folder
    std::string p = path();
    // Makes only the last folder of the path. The result is ignored because the folder usually
    // exists, and a real problem shows up when the log is opened.
    if (auto slash = p.rfind('/'); slash != std::string::npos && slash > 0) ::mkdir(p.substr(0, slash).c_str(), 0755);
    // Without indentation, line breaks inside strings are escaped and each event stays on one
    // line. Invalid UTF-8 is replaced, where the default handling would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string error;
    if (!Append(p, text, error)) {
        // Reported once per run of failures; the next successful write arms the message again.
        if (!failedReported_) Log::Error("cannot write analytics to " + p + " (" + error + ")");
        failedReported_ = true;
        return;
    }
    failedReported_ = false;
}

}  // namespace eng
