#pragma once
#include <SDL_mixer.h>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace eng {

// A long Ogg Vorbis clip played from its compressed bytes as it sounds, instead of decoded whole
// into a chunk first (half a minute of music is some 6 MB decoded, 80 KB compressed). Its mixer
// channel plays a silent looping chunk of its own, and a channel effect writes the decoded sound
// over it, so volume, pause, expiry and halting are the channel's as for any other voice.
class StreamVoice {
public:
    // Null with `error` when the bytes are not Ogg Vorbis or the decoder library is missing.
    // The output is the mixer's own format (Mix_QuerySpec).
    static std::unique_ptr<StreamVoice> Open(std::shared_ptr<const std::string> bytes, bool loop, std::string& error);
    ~StreamVoice();
    StreamVoice(const StreamVoice&) = delete;

    // Its channel's chunk: its own, so a reused channel is never taken for this voice.
    Mix_Chunk* chunk() { return &chunk_; }
    // Starts it on a free channel with its effect in place before the first buffer; -1 if none.
    int Start(float mixVolume);
    // A voice that does not loop has given its last sample.
    bool ended() const { return ended_.load(std::memory_order_acquire); }

private:
    StreamVoice() = default;
    static void Effect(int channel, void* stream, int len, void* udata);
    void Fill(uint8_t* out, int len);
    void Decode();  // more decoded sound into the converter, or the end
    struct Decoder;
    std::unique_ptr<Decoder> decoder_;
    std::shared_ptr<const std::string> bytes_;
    [[maybe_unused]] size_t at_ = 0;  // read position in bytes_
    [[maybe_unused]] SDL_AudioStream* convert_ = nullptr;
    Mix_Chunk chunk_{};
    [[maybe_unused]] bool loop_ = false;
    bool drained_ = false;  // the decoder has given all it has; the converter is flushed
    std::atomic<bool> ended_{false};
};

}  // namespace eng
