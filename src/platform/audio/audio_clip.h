#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioSample;

// A sound by name. Clips belong to the audio system and live until the engine shuts down.
class AudioClip {
public:
    AudioClip(std::string name, std::unique_ptr<AudioSample> sample);
    ~AudioClip();

    const std::string& name() const { return name_; }
    float length() const;  // seconds
    const AudioSample& sample() const { return *sample_; }

    // "AudioClip/se_switch" under the asset root, with or without ".wav"/".ogg". Null with one
    // error line when it is missing or unreadable; the same file twice gives the same clip.
    static AudioClip* Load(const std::string& resourcePath);
    // Every .wav/.ogg of a folder in file-name order, named by file name without extension.
    // Unreadable files are left out with an error line each.
    static std::vector<AudioClip*> LoadAll(const std::string& folder);

private:
    std::string name_;
    std::unique_ptr<AudioSample> sample_;
};

}  // namespace eng
