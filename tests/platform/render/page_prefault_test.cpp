#include "platform/render/page_prefault.h"
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace eng;

// Shared memory handed out page by page, as a software window's surface is: mapped in while
// the caller draws into it, every byte drawn or there before stays as it was.
TEST(PagePrefault, MapsAFreshBufferInWithoutChangingWhatIsDrawnMeanwhile) {
    const size_t page = size_t(sysconf(_SC_PAGESIZE)), bytes = 6 << 20;
    void* map = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(map, MAP_FAILED);
    auto* mem = static_cast<uint8_t*>(map);
    std::memset(mem, 0x5a, 3 * page);  // already there before
    // Not on a page's edge, as a surface's pixels need not be.
    uint8_t* begin = mem + 100;
    size_t length = bytes - 200;
    {
        PagePrefault prefault;
        prefault.Start(begin, length);
        for (size_t at = 0; at < bytes; at += 7 * page + 13) mem[at] = uint8_t(at % 251);
        prefault.Wait();
    }
    for (size_t at = 0; at < bytes; ++at) {
        bool drawn = at % (7 * page + 13) == 0;
        uint8_t want = drawn ? uint8_t(at % 251) : at < 3 * page ? 0x5a : 0;
        ASSERT_EQ(mem[at], want) << "at " << at;
    }
    munmap(map, bytes);
}

TEST(PagePrefault, LeavesEveryPageOfTheBufferMappedIn) {
    const size_t page = size_t(sysconf(_SC_PAGESIZE)), bytes = 4 << 20;
    void* map = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(map, MAP_FAILED);
    if (madvise(map, page, 23 /* MADV_POPULATE_WRITE */) != 0 && errno == EINVAL) {
        munmap(map, bytes);
        GTEST_SKIP() << "this kernel cannot map pages in ahead";
    }
    PagePrefault prefault;
    prefault.Start(map, bytes);
    prefault.Wait();
    std::vector<unsigned char> resident(bytes / page);
    ASSERT_EQ(mincore(map, bytes, resident.data()), 0);
    for (size_t i = 0; i < resident.size(); ++i) EXPECT_TRUE(resident[i] & 1) << "page " << i;
    munmap(map, bytes);
}
