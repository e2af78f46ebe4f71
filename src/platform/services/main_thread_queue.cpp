/*
 * Keeps waiting callbacks in one vector guarded by one mutex; Post appends to it and Drain takes
 * the whole batch and runs it in posting order.
 */
#include "platform/services/main_thread_queue.h"
#include <mutex>
#include <vector>

namespace eng {

namespace {
std::mutex& Lock() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Items() {
    static std::vector<std::function<void()>> v;
    return v;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> g(Lock());
    Items().push_back(std::move(fn));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> g(Lock());
        batch.swap(Items());
    }
    // The lock is already released here, so a callback may call Post; with the mutex still held
    // that would deadlock.
    for (auto& fn : batch) fn();
}

size_t MainThreadQueue::Pending() {
    std::lock_guard<std::mutex> g(Lock());
    return Items().size();
}

void MainThreadQueue::Clear() {
    std::lock_guard<std::mutex> g(Lock());
    Items().clear();
}

}  // namespace eng
