#include "platform/core/sequence_scheduler.h"
#include "platform/core/engine_context.h"
#include "platform/core/sequence_runner.h"
#include <algorithm>

namespace eng {

namespace {
const EngineContext::Slot<SequenceScheduler> scheduler;
}

SequenceScheduler& SequenceScheduler::Get() { return scheduler.Get(); }

uint64_t SequenceScheduler::Start(Behaviour* host, Sequence seq, Behaviour* bound) {
    if (seq.done()) return 0;
    uint64_t id = nextId_++;
    runners_.push_back(std::make_unique<SequenceRunner>(host, std::move(seq), id));
    runners_.back()->bound = bound;
    // Index, not pointer into the vector: the first run may start more sequences.
    SequenceRunner* r = runners_.back().get();
    ++depth_;
    r->Resume();
    --depth_;
    // Read before compacting: a sequence that ended in its first run is freed there.
    bool ended = r->finished || r->stopped;
    if (ended) Finish(*r);
    if (depth_ == 0) Compact();
    return ended ? 0 : id;
}

void SequenceScheduler::Finish(SequenceRunner& r) {
    r.finished = true;
    // Destroying the root frees the nested frames it holds.
    if (!r.running) r.root = Sequence{};
}

void SequenceScheduler::Stop(uint64_t id) {
    for (auto& r : runners_)
        if (r && r->id == id && !r->finished) {
            r->stopped = true;
            Finish(*r);
        }
    if (depth_ == 0) Compact();
}

void SequenceScheduler::StopAll(Behaviour* b) {
    for (auto& r : runners_)
        if (r && (r->host == b || r->bound == b) && !r->finished) {
            r->stopped = true;
            Finish(*r);
        }
    if (depth_ == 0) Compact();
}

void SequenceScheduler::Resume(WaitKind phase) {
    ++depth_;
    const SequenceRunner::Clock now = SequenceRunner::Now();
    size_t n = runners_.size();
    for (size_t i = 0; i < n; ++i) {
        SequenceRunner* r = runners_[i].get();
        if (!r || r->finished || !r->Ready(phase, now)) continue;
        r->Resume();
        if (r->finished || r->stopped) Finish(*r);
    }
    --depth_;
    if (depth_ == 0) Compact();
}

void SequenceScheduler::Compact() {
    // A runner stopped while it ran is freed here, once it has suspended.
    for (auto& r : runners_)
        if (r && r->finished && !r->running) r->root = Sequence{};
    runners_.erase(std::remove_if(runners_.begin(), runners_.end(),
                                  [](auto& r) { return !r || (r->finished && !r->running); }),
                   runners_.end());
}

void SequenceScheduler::Clear() {
    ++depth_;
    auto all = std::move(runners_);
    runners_.clear();
    all.clear();
    --depth_;
}

size_t SequenceScheduler::Count() const {
    size_t n = 0;
    for (auto& r : runners_) n += r && !r->finished;
    return n;
}

}  // namespace eng
