#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct Mix_Chunk;

namespace eng {

// Decodes clips on a thread of its own, so the first play of a long piece of music never holds
// up a frame. One decode at a time, the game's own included: the mixer's decoders are not known
// to be safe side by side.
class ClipDecoder {
public:
    enum class State { Idle, Queued, Ready, Failed };

    // One clip's decoded data, shared by its sample, the queue and the voices waiting for it.
    class Job {
    public:
        explicit Job(std::string path) : path_(std::move(path)) {}
        ~Job();
        const std::string& path() const { return path_; }
        State state() const { return state_.load(std::memory_order_acquire); }
        Mix_Chunk* chunk() const { return state() == State::Ready ? chunk_ : nullptr; }
        const std::string& error() const { return error_; }  // once Failed
        // Decodes here and now unless it is done already (waits for one under way).
        Mix_Chunk* DecodeNow();

    private:
        friend class ClipDecoder;
        void Run();
        std::string path_;
        std::atomic<State> state_{State::Idle};
        Mix_Chunk* chunk_ = nullptr;
        std::string error_;
    };

    ClipDecoder() = default;
    ~ClipDecoder();  // waits for the decode under way; the rest of the queue is dropped
    // Queues an idle job; anything else is left as it is.
    void Request(const std::shared_ptr<Job>& job);

private:
    void Work();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Job>> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace eng
