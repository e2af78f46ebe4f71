#include "platform/render/page_prefault.h"
#include <algorithm>
#include <cstdint>
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace eng {

namespace {
// Past four threads the system's own locking eats the gain.
constexpr unsigned MAX_THREADS = 4;
constexpr size_t MIN_BYTES_PER_THREAD = 1 << 20;
constexpr uintptr_t CHUNK_BYTES = 256 << 10;  // a multiple of any page size
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && !defined(MADV_POPULATE_WRITE)
constexpr int MADV_POPULATE_WRITE = 23;  // Linux 5.14; an older kernel says EINVAL
#endif
}  // namespace

void PagePrefault::Start(void* begin, size_t bytes) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    Wait();
    long page = ::sysconf(_SC_PAGESIZE);
    if (!begin || bytes == 0 || page <= 0) return;
    uintptr_t first = uintptr_t(begin) & ~uintptr_t(page - 1);
    uintptr_t end = (uintptr_t(begin) + bytes + uintptr_t(page) - 1) & ~uintptr_t(page - 1);
    size_t pages = (end - first) / size_t(page);
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    size_t n = std::min<size_t>({MAX_THREADS, cores, std::max<size_t>(1, (end - first) / MIN_BYTES_PER_THREAD)});
    for (size_t i = 0; i < n; ++i) {
        uintptr_t from = first + pages * i / n * size_t(page), to = first + pages * (i + 1) / n * size_t(page);
        // Only the kernel touches the memory: nothing here races with the caller's drawing.
        threads_.emplace_back([from, to] {
            // A piece at a time: the address space's lock is let go between them, so other
            // threads' allocations (a raster's, a new thread's stack) do not wait for the whole.
            for (uintptr_t at = from; at < to; at += CHUNK_BYTES)
                if (::madvise(reinterpret_cast<void*>(at), std::min<uintptr_t>(CHUNK_BYTES, to - at), MADV_POPULATE_WRITE) != 0)
                    break;
        });
    }
#else
    (void)begin;
    (void)bytes;
#endif
}

void PagePrefault::Wait() {
    for (auto& t : threads_)
        if (t.joinable()) t.join();
    threads_.clear();
}

}  // namespace eng
