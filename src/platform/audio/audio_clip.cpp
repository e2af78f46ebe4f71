/*
 * Turns resource names into clips: the name becomes a file path, and the AudioSystem loads and
 * owns the clip. Its cache is keyed by that path, so repeated loads share one clip.
 */
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_sample.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include <filesystem>

namespace eng {

namespace fs = std::filesystem;

AudioClip::AudioClip(std::string name, std::unique_ptr<AudioSample> sample)
    : name_(std::move(name)), sample_(std::move(sample)) {}
// Defined here because the header only declares AudioSample, and unique_ptr needs the full type to
// delete it.
AudioClip::~AudioClip() = default;

float AudioClip::length() const { return sample_->length(); }

AudioClip* AudioClip::Load(const std::string& resourcePath) {
    std::string path = Resources::PathOf(resourcePath);
    std::error_code ec;
    if (fs::path(path).extension().empty()) {
        // With both files present, .wav wins. With neither, the path stays bare and is tested as
        // it is below.
        for (const char* ext : {".wav", ".ogg"})
            if (fs::is_regular_file(path + ext, ec)) {
                path += ext;
                break;
            }
    }
    if (!fs::is_regular_file(path, ec)) {
        Log::Error("missing audio clip \"" + resourcePath + "\"");
        return nullptr;
    }
    return Engine::System<AudioSystem>().LoadClip(path, fs::path(path).stem().string());
}

std::vector<AudioClip*> AudioClip::LoadAll(const std::string& folder) {
    std::vector<AudioClip*> clips;
    auto& sys = Engine::System<AudioSystem>();
    // LoadClip has already logged a failure when it returns null.
    for (const auto& f : Resources::ListFolder(folder, {".wav", ".ogg"}))
        if (AudioClip* c = sys.LoadClip(f.path, f.name)) clips.push_back(c);
    return clips;
}

}  // namespace eng
