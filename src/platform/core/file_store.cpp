#include "platform/core/file_store.h"
#include "platform/core/log.h"
#include <nlohmann/json.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

bool (*FileStore::beforeRename)() = nullptr;

namespace {
bool WriteAll(int fd, const std::string& s) {
    size_t off = 0;
    while (off < s.size()) {
        ssize_t n = ::write(fd, s.data() + off, s.size() - off);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        off += size_t(n);
    }
    return true;
}
}  // namespace

FileStore::FileStore(std::string dir) : dir_(std::move(dir)) {
    if (!dir_.empty() && dir_.back() != '/') dir_ += '/';
    path_ = dir_ + "prefs.json";
    std::ifstream in(path_);
    if (!in) return;
    std::stringstream ss;
    ss << in.rdbuf();
    auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (!j.is_object()) {
        // Keep the unreadable file aside rather than overwrite it on the next save.
        std::string aside = path_ + ".unreadable";
        std::rename(path_.c_str(), aside.c_str());
        Log::Error("store file " + path_ + " is not a JSON object; kept as " + aside);
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.value().is_string()) values_[it.key()] = it.value().get<std::string>();
}

bool FileStore::Save() {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (auto& [k, v] : values_) j[k] = v;
    std::string text = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string tmp = path_ + ".tmp";
    auto fail = [&](const char* what) {
        if (!failedReported_)
            Log::Error(std::string("cannot save the store in ") + dir_ + " (" + what + ": " +
                       std::strerror(errno) + "); keeping it in memory");
        failedReported_ = true;
        return false;
    };
    ::mkdir(dir_.c_str(), 0755);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("open");
    if (!WriteAll(fd, text) || ::fsync(fd) != 0) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail("write");
    }
    ::close(fd);
    if (beforeRename && !beforeRename()) return false;  // a crash here leaves the old file
    if (::rename(tmp.c_str(), path_.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return fail("rename");
    }
    int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    failedReported_ = false;
    return true;
}
