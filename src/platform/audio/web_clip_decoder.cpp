// The browser's clip decoder: the page has no threads, so a long clip decodes in slices of a few
// milliseconds, one slice each time the device asks after it (once a frame), on the main loop.
#include "platform/audio/clip_decoder.h"
#include <SDL.h>
#include <SDL_mixer.h>
#include <chrono>
#include <cstring>
#include <map>
#include <vector>

#define STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_SDL 1
#define STB_VORBIS_NO_STDIO 1
#define STB_VORBIS_NO_PUSHDATA_API 1
#include <stb_vorbis/stb_vorbis.h>  // the mixer's own decoder, linked from its library

namespace eng {

namespace {
constexpr double SLICE_MS = 4;

// A clip part way through its decode.
struct Slices {
    stb_vorbis* vorbis = nullptr;  // reads the file as it goes
    int channels = 0;
    SDL_AudioStream* stream = nullptr;  // to the mixer's format and rate
    std::vector<Uint8> out;
    ~Slices() {
        if (vorbis) stb_vorbis_close(vorbis);
        if (stream) SDL_FreeAudioStream(stream);
    }
};
std::map<const ClipDecoder::Job*, std::unique_ptr<Slices>>& Open() {
    static std::map<const ClipDecoder::Job*, std::unique_ptr<Slices>> open;
    return open;
}

void Drain(Slices& s) {
    int ready = SDL_AudioStreamAvailable(s.stream);
    if (ready <= 0) return;
    size_t at = s.out.size();
    s.out.resize(at + size_t(ready));
    int got = SDL_AudioStreamGet(s.stream, s.out.data() + at, ready);
    s.out.resize(at + size_t(got > 0 ? got : 0));
}
}  // namespace

ClipDecoder::Job::~Job() {
    Open().erase(this);
    if (chunk_) Mix_FreeChunk(chunk_);
}

void ClipDecoder::Job::Run() {
    State s = state();
    if (s == State::Ready || s == State::Failed) return;
    Open().erase(this);  // a slice decode under way gives way to the whole one
    chunk_ = Mix_LoadWAV(path_.c_str());
    if (!chunk_) error_ = Mix_GetError();
    state_.store(chunk_ ? State::Ready : State::Failed, std::memory_order_release);
}

Mix_Chunk* ClipDecoder::Job::DecodeNow() {
    Run();
    return chunk();
}

ClipDecoder::~ClipDecoder() { queue_.clear(); }

void ClipDecoder::Request(const std::shared_ptr<Job>& job) {
    State idle = State::Idle;
    if (job->state_.compare_exchange_strong(idle, State::Queued)) queue_.push_back(job);
    // One slice of the clip at the front of the queue each time; finished ones leave it.
    while (!queue_.empty() && queue_.front()->state() != State::Queued) queue_.pop_front();
    if (queue_.empty()) return;
    Job& j = *queue_.front();
    auto& open = Open()[&j];
    if (!open) {
        open = std::make_unique<Slices>();
        int freq = 0, channels = 0;
        Uint16 format = 0;
        int error = 0;
        // The mixer's build of the decoder reads through SDL's streams only.
        if (SDL_RWops* rw = SDL_RWFromFile(j.path_.c_str(), "rb")) {
            open->vorbis = stb_vorbis_open_rwops(rw, 1, &error, nullptr);
            if (!open->vorbis) SDL_RWclose(rw);
        }
        if (!open->vorbis || !Mix_QuerySpec(&freq, &format, &channels)) {
            j.Run();  // not Vorbis (or no mixer): the mixer's own loader says what is wrong
            return;
        }
        stb_vorbis_info info = stb_vorbis_get_info(open->vorbis);
        open->channels = info.channels;
        open->stream = SDL_NewAudioStream(AUDIO_S16SYS, Uint8(info.channels), int(info.sample_rate), format,
                                          Uint8(channels), freq);
        if (!open->stream) {
            j.Run();
            return;
        }
    }
    Slices& s = *open;
    auto start = std::chrono::steady_clock::now();
    short pcm[4096 * 2];
    const int frames = int(sizeof(pcm) / sizeof(pcm[0])) / std::max(1, s.channels);
    for (;;) {
        int n = stb_vorbis_get_samples_short_interleaved(s.vorbis, s.channels, pcm, frames * s.channels);
        if (n <= 0) break;
        SDL_AudioStreamPut(s.stream, pcm, n * s.channels * int(sizeof(short)));
        Drain(s);
        std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        if (spent.count() >= SLICE_MS) return;  // more at the next ask
    }
    SDL_AudioStreamFlush(s.stream);
    Drain(s);
    // The chunk owns a buffer of its own; the mixer frees it with the chunk.
    auto* buf = static_cast<Uint8*>(SDL_malloc(s.out.size() ? s.out.size() : 1));
    if (buf && !s.out.empty()) std::memcpy(buf, s.out.data(), s.out.size());
    Mix_Chunk* chunk = buf ? Mix_QuickLoad_RAW(buf, Uint32(s.out.size())) : nullptr;
    if (chunk) chunk->allocated = 1;
    else SDL_free(buf);
    Open().erase(&j);
    j.chunk_ = chunk;
    if (!chunk) j.error_ = "out of memory decoding " + j.path_;
    j.state_.store(chunk ? State::Ready : State::Failed, std::memory_order_release);
    queue_.pop_front();
}

}  // namespace eng
