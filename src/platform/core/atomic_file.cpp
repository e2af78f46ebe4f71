#include "platform/core/atomic_file.h"
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {
constexpr const char* TEMP_INFIX = ".~";
// With the pid, a name no live process uses; counted by every thread that writes files.
std::atomic<unsigned> temporaries{0};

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

std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

void SyncFolder(const std::string& dir) {
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

std::string AsideName(const std::string& path, int n) {
    std::string base = path + ".unreadable";
    return n ? base + "." + std::to_string(n) : base;
}

// Gives `from` the name `to` unless `to` exists; a hard link cannot replace anything.
// EEXIST when the name is taken.
bool LinkNoReplace(const std::string& from, const std::string& to) {
    return ::link(from.c_str(), to.c_str()) == 0;
}

// A name no other writer (another copy, a planted file or link) holds: made exclusively, never
// through a link. Returns the open descriptor, or -1 with errno set.
int OpenTemporary(const std::string& path, std::string& tmp, mode_t mode = 0644) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = path + TEMP_INFIX + std::to_string(::getpid()) + "-" + std::to_string(++temporaries) + ".tmp";
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Writes `text` to a fresh temporary file next to `path`, synced. Returns its name or empty.
std::string WriteTemporary(const std::string& path, const std::string& text) {
    std::string tmp;
    int fd = OpenTemporary(path, tmp);
    if (fd < 0) return {};
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) return tmp;
    ::unlink(tmp.c_str());
    return {};
}
}  // namespace

bool AtomicFile::Write(const std::string& path, const std::string& text, std::string& error,
                       bool (*beforeRename)()) {
    std::string dir = FolderOf(path);
    std::string tmp;
    auto fail = [&](const char* what, const std::string& name) {
        error = std::string(what) + " " + name + ": " + std::strerror(errno);
        return false;
    };
    ::mkdir(dir.c_str(), 0755);
    int fd = OpenTemporary(path, tmp);
    if (fd < 0) return fail("cannot make a temporary file for", path);
    if (!WriteAll(fd, text) || ::fsync(fd) != 0) {
        int e = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = e;
        return fail("cannot write", tmp);
    }
    if (::close(fd) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        errno = e;
        return fail("cannot write", tmp);
    }
    if (beforeRename && !beforeRename()) {
        error = "stopped before the rename";
        return false;
    }
    // rename() replaces the name itself: a link planted at `path` is replaced, never followed.
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        errno = e;
        return fail("cannot rename", tmp);
    }
    SyncFolder(dir);
    return true;
}

int AtomicFile::CreateTemporary(const std::string& path, std::string& tmp) { return OpenTemporary(path, tmp); }

void AtomicFile::RemoveTemporaries(const std::string& dir) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    std::string base = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        // Only names this class makes: unlink removes a link itself, never what it points to.
        if (name.find(TEMP_INFIX) != std::string::npos && name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0)
            ::unlink((base + name).c_str());
    }
    ::closedir(d);
}

std::string AtomicFile::SetAside(const std::string& path) {
    for (int n = 0; n < ASIDE_NAMES; ++n) {
        std::string aside = AsideName(path, n);
        if (LinkNoReplace(path, aside)) {
            // Both names hold the bytes now; only then does the old name go.
            if (::unlink(path.c_str()) != 0) {
                ::unlink(aside.c_str());
                return {};
            }
            SyncFolder(FolderOf(path));
            return aside;
        }
        if (errno != EEXIST) break;
    }
    return {};
}

std::string AtomicFile::KeepCopy(const std::string& path, const std::string& text) {
    std::string tmp = WriteTemporary(path, text);
    if (tmp.empty()) return {};
    std::string kept;
    for (int n = 0; n < ASIDE_NAMES; ++n) {
        std::string aside = AsideName(path, n);
        if (LinkNoReplace(tmp, aside)) {
            kept = aside;
            break;
        }
        if (errno != EEXIST) break;
    }
    ::unlink(tmp.c_str());
    if (!kept.empty()) SyncFolder(FolderOf(path));
    return kept;
}

}  // namespace eng
