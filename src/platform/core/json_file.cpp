#include "platform/core/json_file.h"
#include "platform/core/atomic_file.h"
#include "platform/core/log.h"
#include <nlohmann/json.hpp>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace eng {

namespace {
// Whole file into `text`; errno tells why not.
bool Slurp(const std::string& path, std::string& text) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    text.clear();
    char buf[1 << 14];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            errno = e;
            return false;
        }
        text.append(buf, size_t(n));
    }
    ::close(fd);
    return true;
}
}  // namespace

JsonFile::JsonFile(std::string path, std::string what) : path_(std::move(path)), what_(std::move(what)) {}

JsonFile::State JsonFile::Read(nlohmann::json& out) {
    if (!Slurp(path_, text_)) {
        if (errno == ENOENT || errno == ENOTDIR) return State::Absent;  // no such file, or no such folder
        Log::Error(what_ + " " + path_ + " cannot be read (" + std::strerror(errno) +
                   "); left as it is, playing from defaults without saving");
        return State::Locked;
    }
    // Without exceptions: a number out of range is a failed parse like any other.
    out = nlohmann::json::parse(text_, nullptr, false);
    if (out.is_object()) return State::Read;
    out = nlohmann::json::object();
    std::string aside = AtomicFile::SetAside(path_);
    if (aside.empty()) {
        Log::Error(what_ + " " + path_ + " is not a JSON object and could not be moved aside; left as it is, "
                   "playing from defaults without saving");
        return State::Locked;
    }
    Log::Error(what_ + " " + path_ + " is not a JSON object; kept as " + aside);
    return State::SetAside;
}

bool JsonFile::KeepCopy(const std::string& why) {
    std::string kept = AtomicFile::KeepCopy(path_, text_);
    if (kept.empty()) {
        Log::Error(what_ + " " + path_ + ": " + why + ", and no copy could be kept; left as it is, playing without saving");
        return false;
    }
    Log::Error(what_ + " " + path_ + ": " + why + "; the file is kept as " + kept);
    return true;
}

}  // namespace eng
