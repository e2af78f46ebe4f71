#include "platform/core/sequence.h"
#include "platform/core/log.h"
#include "platform/core/sequence_runner.h"
#include "platform/core/time.h"
#include <exception>

namespace eng {

bool Sequence::promise_type::FinalAwaiter::await_suspend(coro::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        if (p.runner) p.runner->current = p.continuation;
        // Ended after a wait: the awaiting sequence goes on from here. (The awaiter may destroy
        // this frame meanwhile: nothing below touches it.)
        if (!p.starting) p.continuation.resume();
        return true;
    }
    if (p.runner) p.runner->finished = true;
    return true;
}

void Sequence::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("sequence failed: ") + e.what());
    } catch (...) {
        Log::Error("sequence failed");
    }
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (h_) h_.destroy();
}

bool Sequence::await_suspend(Handle parent) noexcept {
    auto& p = h_.promise();
    p.runner = parent.promise().runner;
    p.continuation = parent;
    if (p.runner) p.runner->current = h_;
    // Runs the nested sequence up to its first wait; one that ends at once lets the awaiting one
    // carry on without suspending.
    p.starting = true;
    h_.resume();
    p.starting = false;
    return !h_.done();
}

void SequenceWait::await_suspend(Sequence::Handle h) noexcept {
    SequenceRunner* r = h.promise().runner;
    if (!r) return;
    r->current = h;
    r->suspendFrame = Time::frameCount();
    switch (kind) {
        case WaitKind::Seconds: r->until = Time::time() + seconds; break;
        case WaitKind::Realtime: r->until = Time::realtimeSinceStartup() + seconds; break;
        default: break;
    }
    r->wait = std::move(*this);
}

}  // namespace eng
