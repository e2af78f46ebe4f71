#pragma once
#include "platform/audio/audio_device.h"

namespace eng {

// No output: clips are only measured, so headless runs and tests need no sound hardware.
class SilentAudioDevice : public AudioDevice {
public:
    std::unique_ptr<AudioSample> Load(const std::string& path, std::string& error) override;
    int Play(const AudioSample&, bool, float) override { return 0; }
    void Pause(int, const AudioSample&) override {}
    void Resume(int, const AudioSample&) override {}
    void Stop(int, const AudioSample&) override {}
    void SetVolume(int, const AudioSample&, float) override {}
    void EndAfter(int, const AudioSample&, float) override {}
    void PauseAll(bool) override {}
};

}  // namespace eng
