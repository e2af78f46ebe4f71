#pragma once
#include "platform/core/sequence.h"
#include <cstdint>

namespace eng {

class Behaviour;

// One started sequence: its root, the innermost frame to resume and what that frame waits for.
class SequenceRunner {
public:
    SequenceRunner(Behaviour* host, Sequence root, uint64_t id);
    Behaviour* host;
    Behaviour* bound = nullptr;  // a second behaviour whose end ends the sequence
    uint64_t id;
    Sequence root;
    coro::coroutine_handle<> current;
    SequenceWait wait{WaitKind::None};
    double until = 0;
    int64_t suspendFrame = 0;
    bool running = false;
    bool finished = false;
    bool stopped = false;

    // Resumes the innermost frame; returns when it waits again or ends.
    void Resume();
    // The clock as a phase of the frame sees it; nothing a sequence does moves it.
    struct Clock {
        int64_t frame;
        double time, realtime;
    };
    static Clock Now();
    bool Ready(WaitKind phase, const Clock& now) const;
};

}  // namespace eng
