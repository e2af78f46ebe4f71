/*
 * Decodes a job either on the worker thread, by way of Request and the queue, or on the caller's
 * thread through DecodeNow. Both end in Run, where one process-wide lock lets a single decode
 * proceed at a time.
 */
#include "platform/audio/clip_decoder.h"
#include <SDL_mixer.h>

namespace eng {

namespace {
std::mutex& DecodeLock() {
    static std::mutex m;
    return m;
}
}  // namespace

ClipDecoder::Job::~Job() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

void ClipDecoder::Job::Run() {
    std::lock_guard<std::mutex> lock(DecodeLock());
    State s = state();
    // A job can be queued and also decoded directly; whichever run comes second finds it done and
    // leaves the chunk alone.
    if (s == State::Ready || s == State::Failed) return;
    chunk_ = Mix_LoadWAV(path_.c_str());
    if (!chunk_) error_ = Mix_GetError();
    // Stored last with release order, so a thread that sees Ready or Failed also sees the chunk or
    // error.
    state_.store(chunk_ ? State::Ready : State::Failed, std::memory_order_release);
}

Mix_Chunk* ClipDecoder::Job::DecodeNow() {
    Run();
    return chunk();
}

ClipDecoder::~ClipDecoder() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void ClipDecoder::Request(const std::shared_ptr<Job>& job) {
    State idle = State::Idle;
    // Only the caller that moves the job out of Idle queues it.
    if (!job->state_.compare_exchange_strong(idle, State::Queued)) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(job);
        if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
    }
    wake_.notify_one();
}

void ClipDecoder::Work() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs without the queue's mutex, so Request never waits for a decode.
        job->Run();
    }
}

}  // namespace eng
