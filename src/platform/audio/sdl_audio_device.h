#pragma once
#include "platform/audio/audio_device.h"
#include <vector>

// Output through SDL_mixer: every voice, music included, is a chunk on a mixer channel.
class SdlAudioDevice : public AudioDevice {
public:
    // Null (with `error`) when no audio device can be opened.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
    SdlAudioDevice() = default;  // closed; use Open
    ~SdlAudioDevice() override;

    std::unique_ptr<AudioSample> Load(const std::string& path, std::string& error) override;
    int Play(const AudioSample& s, bool loop, float volume) override;
    void Pause(int channel, const AudioSample& s) override;
    void Resume(int channel, const AudioSample& s) override;
    void Stop(int channel, const AudioSample& s) override;
    void SetVolume(int channel, const AudioSample& s, float volume) override;
    void EndAfter(int channel, const AudioSample& s, float seconds) override;
    void PauseAll(bool paused) override;

private:
    struct Held {
        int channel;
        const void* chunk;
    };
    std::vector<Held> frozen_;
    bool Owns(int channel, const AudioSample& s) const;
    bool open_ = false;
    bool initedSubsystem_ = false;
};
