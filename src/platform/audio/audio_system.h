#pragma once
#include "platform/core/engine_system.h"
#include "platform/core/system_order.h"
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip;
class AudioDevice;
class AudioSource;

// Owns the output device (chosen by Audio::Init) and every loaded clip, and keeps the clocks of
// the sources that are sounding, in real time, so they notice when a clip ends.
class AudioSystem : public EngineSystem {
public:
    AudioSystem();
    ~AudioSystem() override;
    SystemOrder Order() const override { return SystemOrder::Audio; }
    void AfterUpdate() override;
    void OnFreeze(bool frozen) override;
    bool frozen() const { return frozen_; }  // every voice held while the game stands still

    AudioDevice& device() { return *device_; }
    bool silent() const { return silent_; }
    // Null with one error line when the file cannot be read; cached by path.
    AudioClip* LoadClip(const std::string& path, const std::string& name);

    void Track(AudioSource* s);
    void Untrack(AudioSource* s);

private:
    // Declared before the clips: their samples must go while the device is still open.
    std::unique_ptr<AudioDevice> device_;
    bool silent_ = true;
    std::map<std::string, std::unique_ptr<AudioClip>> clips_;
    std::vector<AudioSource*> sounding_;
    bool frozen_ = false;
};

}  // namespace eng
