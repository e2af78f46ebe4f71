/*
 * Runs one coroutine chain from wait to wait. Resume continues the innermost frame, which records
 * its next wait here as it suspends, and Ready tells whether that wait is over in a given phase.
 */
#include "platform/core/sequence_runner.h"
#include "platform/core/time.h"

namespace eng {

SequenceRunner::SequenceRunner(Behaviour* h, Sequence r, uint64_t i) : host(h), id(i), root(std::move(r)) {
    root.handle().promise().runner = this;
    current = root.handle();
}

void SequenceRunner::Resume() {
    // Cleared before resuming, since the sequence stores its next wait in this field while it
    // runs.
    wait = SequenceWait{WaitKind::None};
    running = true;
    current.resume();
    running = false;
}

SequenceRunner::Clock SequenceRunner::Now() { return {Time::frameCount(), Time::time(), Time::realtimeSinceStartup()}; }

bool SequenceRunner::Ready(WaitKind phase, const Clock& now) const {
    constexpr double EPS = 1e-9;
    switch (wait.kind) {
        case WaitKind::FixedStep: return phase == WaitKind::FixedStep;
        case WaitKind::EndOfFrame: return phase == WaitKind::EndOfFrame;
        case WaitKind::NextFrame: return phase == WaitKind::NextFrame && now.frame > suspendFrame;
        // A wait of 0 seconds still lasts until a later frame. EPS absorbs rounding in the summed
        // clock.
        case WaitKind::Seconds: return phase == WaitKind::NextFrame && now.frame > suspendFrame && now.time + EPS >= until;
        case WaitKind::Realtime:
            return phase == WaitKind::NextFrame && now.frame > suspendFrame && now.realtime + EPS >= until;
        case WaitKind::Until:
            return phase == WaitKind::NextFrame && now.frame > suspendFrame && (!wait.pred || wait.pred());
        case WaitKind::None: return false;
    }
    return false;
}

}  // namespace eng
