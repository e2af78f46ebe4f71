#pragma once
#include "platform/core/behaviour.h"
#include <vector>

namespace eng {

class AudioClip;

// Plays clips from an object: one main clip (Play/Pause/Stop) and any number of overlapping
// one-shots. Every Play, Pause and Stop goes into the trace as "source". Deactivating or
// destroying the object stops it.
class AudioSource : public Behaviour {
public:
    AudioClip* clip = nullptr;
    bool loop = false;   // may change while playing; the voice follows
    float volume = 1;    // 0..1

    ~AudioSource() override;

    // Resumes when paused with the same clip, otherwise starts the clip from its beginning.
    void Play();
    // Holds the main clip and the one-shots where they are.
    void Pause();
    void Stop();
    // Plays `c` once over whatever is sounding, without changing `clip`.
    void PlayOneShot(AudioClip* c, float volumeScale = 1);
    // Something is sounding and not paused; false once a clip that does not loop has ended.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    float time() const;  // seconds into the main clip

    void OnDisable() override;

    // The audio system's side: moves the clocks on by `dt` real seconds.
    void Advance(float dt);

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        int channel = -1;
        double position = 0;
        bool loop = false;
        float volume = 1;
    };
    void Emit(const char* action, const AudioClip* c, bool looping) const;
    bool StartVoice(Voice& v);
    void StopVoices();
    void SyncTracking();
    bool Sounding() const { return main_.clip || !shots_.empty(); }

    Voice main_;  // clip null when the main clip is not playing
    std::vector<Voice> shots_;
    bool paused_ = false;
    bool tracked_ = false;
};

}  // namespace eng
