#include "platform/core/data_lock.h"
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

DataLock::DataLock(const std::string& dataFolder) {
    std::string path = dataFolder.empty() || dataFolder.back() == '/' ? dataFolder : dataFolder + "/";
    path += FILE_NAME;
    // Never through a link: a planted one must not make us create or lock a file elsewhere.
    handle_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (handle_ < 0) {
        // A folder we cannot even make a lock file in cannot be saved to either; the store
        // says so itself. Nobody else can hold it through this name, so go on as its writer.
        held_ = errno != ELOOP;
        return;
    }
    struct stat st {};
    if (::fstat(handle_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(handle_);
        handle_ = -1;
        held_ = false;  // something planted there: write nothing rather than guess
        return;
    }
    while (::flock(handle_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        held_ = errno != EWOULDBLOCK;  // a file system without locks: as before, one writer assumed
        if (!held_) {
            char buf[32] = {};
            ssize_t n = ::pread(handle_, buf, sizeof buf - 1, 0);
            if (n > 0) holder_ = std::atoi(buf);
            ::close(handle_);
            handle_ = -1;
        }
        return;
    }
    held_ = true;
    // Who holds it, for a second copy that wants its window raised.
    std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(handle_, 0) == 0) (void)!::pwrite(handle_, pid.data(), pid.size(), 0);
}

void DataLock::RaiseHolder() const {
    if (held_ || holder_ <= 0) return;
    // Only our own program is poked: a stale or planted number must not signal anything else.
    char self[4096], other[4096];
    ssize_t a = ::readlink("/proc/self/exe", self, sizeof self);
    ssize_t b = ::readlink(("/proc/" + std::to_string(holder_) + "/exe").c_str(), other, sizeof other);
    if (a <= 0 || a != b || std::memcmp(self, other, size_t(a)) != 0) return;
    ::kill(holder_, SIGUSR1);
}

DataLock::~DataLock() {
    if (handle_ >= 0) ::close(handle_);  // closing releases the lock
}

}  // namespace eng
