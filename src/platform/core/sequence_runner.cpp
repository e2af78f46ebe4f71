#include "platform/core/sequence_runner.h"
#include "platform/core/time.h"

namespace eng {

SequenceRunner::SequenceRunner(Behaviour* h, Sequence r, uint64_t i) : host(h), id(i), root(std::move(r)) {
    root.handle().promise().runner = this;
    current = root.handle();
}

void SequenceRunner::Resume() {
    wait = SequenceWait{WaitKind::None};
    running = true;
    current.resume();
    running = false;
}

bool SequenceRunner::Ready(WaitKind phase) const {
    constexpr double EPS = 1e-9;
    switch (wait.kind) {
        case WaitKind::FixedStep: return phase == WaitKind::FixedStep;
        case WaitKind::EndOfFrame: return phase == WaitKind::EndOfFrame;
        case WaitKind::NextFrame: return phase == WaitKind::NextFrame && Time::frameCount() > suspendFrame;
        case WaitKind::Seconds:
            return phase == WaitKind::NextFrame && Time::frameCount() > suspendFrame && Time::time() + EPS >= until;
        case WaitKind::Realtime:
            return phase == WaitKind::NextFrame && Time::frameCount() > suspendFrame &&
                   Time::realtimeSinceStartup() + EPS >= until;
        case WaitKind::Until:
            return phase == WaitKind::NextFrame && Time::frameCount() > suspendFrame && (!wait.pred || wait.pred());
        case WaitKind::None: return false;
    }
    return false;
}

}  // namespace eng
