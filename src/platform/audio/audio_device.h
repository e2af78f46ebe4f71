#pragma once
#include <memory>
#include <string>

namespace eng {

class AudioSample;

// Where sound goes. Voices are mixer channels; a channel is only acted on while it still plays
// the sample it was started with, so a finished voice never touches a reused channel.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Null with `error` set when the file cannot be read.
    virtual std::unique_ptr<AudioSample> Load(const std::string& path, std::string& error) = 0;
    // The channel, or -1 when it cannot sound (no free channel).
    virtual int Play(const AudioSample& s, bool loop, float volume) = 0;
    virtual void Pause(int channel, const AudioSample& s) = 0;
    virtual void Resume(int channel, const AudioSample& s) = 0;
    virtual void Stop(int channel, const AudioSample& s) = 0;
    virtual void SetVolume(int channel, const AudioSample& s, float volume) = 0;
    // A looping voice plays on for `seconds`, then ends.
    virtual void EndAfter(int channel, const AudioSample& s, float seconds) = 0;
    // Silences every voice while the game stands still; undoing it resumes only those it paused.
    virtual void PauseAll(bool paused) = 0;
    // Once a frame: a device that decodes off the frame starts the voices that waited for it.
    virtual void Update() {}
};

}  // namespace eng
