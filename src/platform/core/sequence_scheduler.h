#pragma once
#include "platform/core/sequence.h"
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Behaviour;
class SequenceRunner;

// Owns every started sequence and resumes them at their phase of the frame.
class SequenceScheduler {
public:
    static SequenceScheduler& Get();
    uint64_t Start(Behaviour* host, Sequence seq, Behaviour* bound = nullptr);
    void Stop(uint64_t id);
    void StopAll(Behaviour* b);  // those it hosts and those bound to it
    void Resume(WaitKind phase);  // FixedStep, NextFrame (frame waits) or EndOfFrame
    void Clear();
    size_t Count() const;

private:
    void Finish(SequenceRunner& r);
    void Compact();
    std::vector<std::unique_ptr<SequenceRunner>> runners_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
};

}  // namespace eng
