/*
 * Runs a clock for each voice beside the device's channel: a clip ends here when the added-up
 * frame time reaches its length, not when the device says so. Play and PlayOneShot start voices,
 * and the audio system then calls Advance on tracked sources. Code that adds or removes voices
 * finishes with SyncTracking, which keeps the system's list in step with whether anything is
 * sounding.
 */
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_sample.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include <cmath>

namespace eng {

namespace {
// Can be null, so the stop and untrack paths, which the destructor uses, must check it.
AudioSystem* System() { return Engine::FindSystemOf<AudioSystem>(); }
}  // namespace

// Voices go first, so that Sounding() is false and SyncTracking takes this object off the system's
// list; otherwise a pointer to it would stay there.
AudioSource::~AudioSource() {
    StopVoices();
    SyncTracking();
}

void AudioSource::Emit(const char* action, const AudioClip* c, bool looping) const {
    Trace::Json clipName = c ? Trace::Json(c->name()) : Trace::Json(nullptr);
    Trace::Emit("source", {{"object", gameObject()->name}, {"clip", clipName}, {"loop", looping}, {"action", action}});
}

// A channel of -1 is kept like any other: the voice makes no sound, but its clock still runs and
// isPlaying() holds until the clip's length has passed.
bool AudioSource::StartVoice(Voice& v) {
    auto& sys = Engine::System<AudioSystem>();
    v.position = 0;
    v.channel = sys.device().Play(v.clip->sample(), v.loop, v.volume);
    return true;
}

void AudioSource::StopVoices() {
    AudioSystem* sys = System();
    auto stop = [&](Voice& v) {
        if (sys && v.clip) sys->device().Stop(v.channel, v.clip->sample());
    };
    stop(main_);
    for (auto& v : shots_) stop(v);
    main_ = {};
    shots_.clear();
    paused_ = false;
}

// A paused source still counts as sounding and stays tracked; Advance returns early for it.
void AudioSource::SyncTracking() {
    bool want = Sounding();
    if (want == tracked_) return;
    if (want) {
        Engine::System<AudioSystem>().Track(this);
    } else if (AudioSystem* sys = System()) {
        sys->Untrack(this);
    }
    tracked_ = want;
}

void AudioSource::Play() {
    // Traced before the checks, so a refused Play shows up as well.
    Emit("play", clip, loop);
    if (!gameObject()->activeInHierarchy() || !enabled()) {
        Log::Warning("cannot play a disabled audio source on \"" + gameObject()->name + "\"");
        return;
    }
    // Nothing was added or removed by the pause, so tracking needs no update on this path.
    if (paused_ && main_.clip == clip && clip) {
        paused_ = false;
        auto& dev = Engine::System<AudioSystem>().device();
        dev.Resume(main_.channel, main_.clip->sample());
        for (auto& v : shots_) dev.Resume(v.channel, v.clip->sample());
        return;
    }
    if (paused_) {
        // A new clip: the held one-shots carry on with it.
        paused_ = false;
        auto& dev = Engine::System<AudioSystem>().device();
        for (auto& v : shots_) dev.Resume(v.channel, v.clip->sample());
    }
    // The old voice must be stopped before main_ is cleared, since only main_ knows its channel.
    // With a null `clip` this simply ends the main sound.
    if (main_.clip) Engine::System<AudioSystem>().device().Stop(main_.channel, main_.clip->sample());
    main_ = {};
    if (clip) {
        main_.clip = clip;
        main_.loop = loop;
        main_.volume = volume;
        StartVoice(main_);
    }
    SyncTracking();
}

void AudioSource::Pause() {
    Emit("pause", clip, loop);
    if (paused_ || !Sounding()) return;
    paused_ = true;
    auto& dev = Engine::System<AudioSystem>().device();
    if (main_.clip) dev.Pause(main_.channel, main_.clip->sample());
    for (auto& v : shots_) dev.Pause(v.channel, v.clip->sample());
}

void AudioSource::Stop() {
    Emit("stop", clip, loop);
    StopVoices();
    SyncTracking();
}

void AudioSource::PlayOneShot(AudioClip* c, float volumeScale) {
    Emit("play", c, false);
    if (!c) return;
    if (!gameObject()->activeInHierarchy() || !enabled()) {
        Log::Warning("cannot play a disabled audio source on \"" + gameObject()->name + "\"");
        return;
    }
    Voice v;
    v.clip = c;
    // Fixed from here on: Advance passes later changes of `volume` to the main voice only.
    v.volume = volume * volumeScale;
    StartVoice(v);
    // A one-shot started during a pause is held at once and is resumed with the others by the next
    // Play.
    if (paused_) Engine::System<AudioSystem>().device().Pause(v.channel, c->sample());
    shots_.push_back(v);
    SyncTracking();
}

bool AudioSource::isPlaying() const { return Sounding() && !paused_; }

float AudioSource::time() const { return main_.clip ? static_cast<float>(main_.position) : 0; }

void AudioSource::OnDisable() {
    if (!Sounding() && !paused_) return;
    // `clip` may have been reassigned since Play, so the trace names the clip that is actually
    // playing.
    Emit("stop", main_.clip ? main_.clip : clip, loop);
    StopVoices();
    SyncTracking();
}

void AudioSource::Advance(float dt) {
    if (paused_) return;
    auto& dev = Engine::System<AudioSystem>().device();
    if (main_.clip) {
        Voice& v = main_;
        double length = v.clip->length();
        if (std::abs(v.volume - volume) > 1e-6f) {
            v.volume = volume;
            dev.SetVolume(v.channel, v.clip->sample(), volume);
        }
        v.position += dt;
        if (v.loop && !loop) {
            // Let the current pass finish, then end.
            double into = length > 0 ? std::fmod(v.position, length) : 0;
            // For a 4 s clip that has just reached 4.1 s, `into` is 0.1: a new pass has begun, and
            // EndAfter gets the remaining 3.9 s.
            v.position = into;
            v.loop = false;
            dev.EndAfter(v.channel, v.clip->sample(), static_cast<float>(length - into));
        }
        if (v.position >= length) {
            if (v.loop) {
                // Keeps the overshoot, so 4.1 s of a 4 s clip becomes 0.1 s and the clock does not
                // drift. A zero length skips fmod, which would give NaN.
                v.position = length > 0 ? std::fmod(v.position, length) : 0;
            } else if (loop) {
                // Looping was switched on while it played: go round again.
                v.loop = true;
                // The voice was started without looping, so it needs a fresh start on the device,
                // which also puts the position back to 0.
                StartVoice(v);
            } else {
                main_ = {};
            }
        }
    }
    for (auto& v : shots_) v.position += dt;
    std::erase_if(shots_, [](const Voice& v) { return v.position >= v.clip->length(); });
    // May untrack this source in the middle of the system's AfterUpdate, which walks a copy of its
    // list for that reason.
    SyncTracking();
}

}  // namespace eng
