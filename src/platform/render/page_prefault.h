#pragma once
#include <cstddef>
#include <thread>
#include <vector>

namespace eng {

// Maps a fresh buffer's memory in on a few threads while the caller goes on drawing. A software
// window's surface is shared memory the system hands out page by page on its first touch: done by
// the first clear alone that is most of the first frame's own time. The pages' contents are never
// changed, so drawing into the buffer meanwhile is safe; where the system cannot do it, nothing
// happens.
class PagePrefault {
public:
    PagePrefault() = default;
    ~PagePrefault() { Wait(); }
    PagePrefault(const PagePrefault&) = delete;
    PagePrefault& operator=(const PagePrefault&) = delete;
    void Start(void* begin, size_t bytes);
    void Wait();

private:
    std::vector<std::thread> threads_;
};

}  // namespace eng
