#pragma once
#include "platform/audio/audio_device.h"

namespace eng {

// No output: clips are only measured, so headless runs and tests need no sound hardware.
class SilentAudioDevice : public AudioDevice {
public:
    std::unique_ptr<AudioSample> Load(const std::string& path, std::string& error) override;
    int Play(const AudioSample& s, bool loop, float volume) override { return 0; }
    void Pause(int channel, const AudioSample& s) override {}
    void Resume(int channel, const AudioSample& s) override {}
    void Stop(int channel, const AudioSample& s) override {}
    void SetVolume(int channel, const AudioSample& s, float volume) override {}
    void EndAfter(int channel, const AudioSample& s, float seconds) override {}
    void PauseAll(bool paused) override {}
};

}  // namespace eng
