/*
 * Reads a regular file in pieces of up to 32 KB, with a size cap and a reason given when it
 * cannot. Read gathers the pieces from ReadPieces into one string. For Absent and Read, `why`
 * stays as the caller passed it.
 */
#include "platform/core/stored_file.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {
const char* KindOf(mode_t m) {
    if (S_ISDIR(m)) return "a folder";
    if (S_ISFIFO(m)) return "a FIFO";
    if (S_ISCHR(m) || S_ISBLK(m)) return "a device";
    if (S_ISSOCK(m)) return "a socket";
    return "not a regular file";
}
}  // namespace

StoredFile::State StoredFile::Read(const std::string& path, std::string& text, std::string& why, size_t maxBytes) {
    text.clear();
    State st = ReadPieces(
        path,
        [&](const char* p, size_t n, size_t size) {
            if (text.empty()) text.reserve(size);
            text.append(p, n);
            return true;
        },
        why, maxBytes);
    // Pieces gathered before a failure are dropped, so the text is either whole or empty.
    if (st != State::Read) text.clear();
    return st;
}

StoredFile::State StoredFile::ReadPieces(const std::string& path, const Sink& sink, std::string& why, size_t maxBytes) {
    // O_NOFOLLOW makes a link at the end of the path fail with ELOOP. O_NONBLOCK lets a FIFO
    // without a writer open at once, so the type check below can turn it away.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return State::Absent;
        if (errno == ELOOP) {
            why = "is a link (links are not followed)";
            return State::Unusable;
        }
        why = std::strerror(errno);
        return State::Failed;
    }
    struct stat st {};
    // Asks about the open descriptor rather than the path, so the file checked is the one read.
    if (::fstat(fd, &st) != 0) {
        why = std::strerror(errno);
        ::close(fd);
        return State::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        why = std::string("is ") + KindOf(st.st_mode);
        return State::Unusable;
    }
    auto tooLarge = [&] {
        ::close(fd);
        why = "is larger than " + std::to_string(maxBytes >> 20) + " MB";
        return State::Unusable;
    };
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) return tooLarge();
    char buf[1 << 15];
    size_t total = 0;
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the call before any data came; the read is simply repeated.
            if (errno == EINTR) continue;
            why = std::strerror(errno);
            ::close(fd);
            return State::Failed;
        }
        total += size_t(n);
        if (total > maxBytes) return tooLarge();  // it grew while read
        if (!sink(buf, size_t(n), size_t(st.st_size))) {
            ::close(fd);
            why = "refused by its reader";
            return State::Failed;
        }
    }
    ::close(fd);
    return State::Read;
}

}  // namespace eng
