#include "platform/audio/audio_system.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_sample.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sdl_audio_device.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include <algorithm>

namespace eng {

AudioSystem::AudioSystem() {
    if (!Audio::Silent()) {
        // The first frame only queues its music: the mixer need not hold it up.
        device_ = SdlAudioDevice::OpenAfterFirstFrame();
        silent_ = false;
    }
    if (!device_) device_ = std::make_unique<SilentAudioDevice>();
}

AudioSystem::~AudioSystem() {
    sounding_.clear();
    clips_.clear();
}

AudioClip* AudioSystem::LoadClip(const std::string& path, const std::string& name) {
    auto it = clips_.find(path);
    if (it != clips_.end()) return it->second.get();
    std::string error;
    auto sample = device_->Load(path, error);
    if (!sample) {
        Log::Error("cannot load audio clip \"" + name + "\": " + error);
        return nullptr;
    }
    auto& slot = clips_[path];
    slot = std::make_unique<AudioClip>(name, std::move(sample));
    return slot.get();
}

void AudioSystem::Track(AudioSource* s) {
    if (std::find(sounding_.begin(), sounding_.end(), s) == sounding_.end()) sounding_.push_back(s);
}

void AudioSystem::Untrack(AudioSource* s) { std::erase(sounding_, s); }

void AudioSystem::AfterUpdate() {
    device_->Update();
    // Sound runs on the wall clock, whatever the game's time scale.
    const float dt = Time::unscaledDeltaTime();
    auto list = sounding_;  // a source may stop being tracked while it advances
    for (AudioSource* s : list)
        if (std::find(sounding_.begin(), sounding_.end(), s) != sounding_.end()) s->Advance(dt);
}

void AudioSystem::OnFreeze(bool frozen) {
    if (frozen == frozen_) return;
    frozen_ = frozen;
    device_->PauseAll(frozen);
}

}  // namespace eng
