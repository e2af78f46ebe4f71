#pragma once
#include "platform/core/coroutine.h"
#include <functional>

namespace eng {

class SequenceRunner;

// A timed sequence: a coroutine the engine resumes as its waits say. Lazily started; owned by
// whoever holds it (the scheduler once started, or the awaiting sequence when nested).
class Sequence {
public:
    struct promise_type {
        SequenceRunner* runner = nullptr;
        coro::coroutine_handle<> continuation;
        bool starting = false;  // being run by the await that started it, which carries on itself
        Sequence get_return_object() { return Sequence{Handle::from_promise(*this)}; }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            bool await_suspend(coro::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    ~Sequence();

    Handle handle() const { return h_; }
    bool done() const { return !h_ || h_.done(); }

    // co_await of a sequence runs it nested, inside the awaiting sequence's run. Control passes
    // between the two by plain calls, not tail calls, which not every target has (the browser's).
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    bool await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle h_;
};

// What a suspended sequence waits for.
enum class WaitKind { None, NextFrame, Seconds, Realtime, FixedStep, EndOfFrame, Until };

struct SequenceWait {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> pred = {};
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) noexcept;
    void await_resume() const noexcept {}
};

inline SequenceWait NextFrame() { return {WaitKind::NextFrame}; }
inline SequenceWait WaitSeconds(double t) { return {WaitKind::Seconds, t}; }      // game time
inline SequenceWait WaitRealtime(double t) { return {WaitKind::Realtime, t}; }    // real time
inline SequenceWait WaitFixedStep() { return {WaitKind::FixedStep}; }
inline SequenceWait WaitEndOfFrame() { return {WaitKind::EndOfFrame}; }
inline SequenceWait WaitUntil(std::function<bool()> pred) { return {WaitKind::Until, 0, std::move(pred)}; }

}  // namespace eng
