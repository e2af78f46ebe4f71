#pragma once
#include "platform/audio/audio_device.h"
#include "platform/audio/clip_decoder.h"
#include "platform/audio/mix_headroom.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace eng {

class StreamVoice;

// Output through SDL_mixer: every voice, music included, is a mixer channel. A clip of a few
// seconds is decoded off the frame on its first play; until it is ready its voice waits under a
// number of its own, and every call on that number reaches the voice once it sounds. Longer Ogg
// Vorbis clips (music) are decoded as they play (StreamVoice), never held decoded whole.
class SdlAudioDevice : public AudioDevice {
public:
    // Null (with `error`) when no audio device can be opened.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
    // The game's device: the mixer is opened (off this thread, see MixerLibrary) once the first
    // frame is up, or at the first sound that cannot wait; a mixer that fails to open leaves the
    // device silent, said once by Update.
    static std::unique_ptr<SdlAudioDevice> OpenAfterFirstFrame();
    SdlAudioDevice();  // closed; use Open
    ~SdlAudioDevice() override;

    std::unique_ptr<AudioSample> Load(const std::string& path, std::string& error) override;
    int Play(const AudioSample& s, bool loop, float volume) override;
    void Pause(int channel, const AudioSample& s) override;
    void Resume(int channel, const AudioSample& s) override;
    void Stop(int channel, const AudioSample& s) override;
    void SetVolume(int channel, const AudioSample& s, float volume) override;
    void EndAfter(int channel, const AudioSample& s, float seconds) override;
    void PauseAll(bool paused) override;
    void Update() override;

    // Numbers given to voices that wait for their clip; never a mixer channel.
    static constexpr int WAITING_BASE = 1 << 20;
    size_t waitingVoices() const { return waiting_.size(); }
    size_t streamedVoices() const { return streams_.size(); }
    // Ogg Vorbis clips loaded from now on and longer than this are streamed (10 s unless told).
    static void StreamLongerThan(float seconds);
    // Sees every buffer that goes out (interleaved samples, channels), on the mixer's thread.
    void SetOutputTap(std::function<void(const int16_t*, size_t, int)> tap);

private:
    // The output stage, touched by the mixer's thread only (the tap under its lock).
    struct Output {
        Output(int rate, int ch, bool isS16) : headroom(rate), channels(ch), s16(isS16) {}
        MixHeadroom headroom;
        int channels;
        bool s16;
        std::mutex tapLock;
        std::function<void(const int16_t*, size_t, int)> tap;
    };
    static void PostMix(void* udata, uint8_t* stream, int len);
    struct Held {
        int channel;
        const void* chunk;
    };
    struct Waiting {
        int id;
        const AudioSample* sample;
        std::shared_ptr<ClipDecoder::Job> job;  // null for a streamed clip
        bool loop;
        float volume;
        bool paused = false;
        int64_t endAt = -1;  // SDL ticks; a looping voice told to end
        int framesWaited = 0;
    };
    struct Started {
        int id;
        int channel;
        const void* chunk;
    };
    std::vector<Held> frozen_;
    std::vector<Waiting> waiting_;
    std::vector<Started> started_;  // waiting numbers whose voice now sounds
    struct Streamed {
        int channel;
        const AudioSample* sample;
        std::unique_ptr<StreamVoice> voice;
    };
    std::vector<Streamed> streams_;
    int StartStream(const AudioSample& s, bool loop, float volume);
    void HandOver(const Waiting& w, int channel, const void* chunk);
    std::unique_ptr<ClipDecoder> decoder_;
    int nextId_ = WAITING_BASE;
    bool allFrozen_ = false;
    bool Owns(int channel, const AudioSample& s) const;
    int ChannelOf(int id) const;  // the mixer channel behind a number; -1 when none
    Waiting* FindWaiting(int id, const AudioSample& s);
    std::unique_ptr<Output> output_;
    bool StartOpening(std::string& error);
    void EnsureOpening();  // a deferred opening starts now
    bool OpenMixer(std::string& error);
    bool open_ = false;
    bool initedSubsystem_ = false;
    bool openingReported_ = false;
    bool deferred_ = false;
};

}  // namespace eng
