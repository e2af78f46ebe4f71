/*
 * Builds a sample from its file's measured length alone, or returns null with `error` set.
 */
#include "platform/audio/silent_audio_device.h"
#include "platform/audio/audio_sample.h"
#include "platform/audio/sound_file_length.h"

namespace eng {

std::unique_ptr<AudioSample> SilentAudioDevice::Load(const std::string& path, std::string& error) {
    auto length = SoundFileLength::Read(path);
    // Only a missing length fails: a valid WAV with empty data measures 0 and still loads.
    if (!length) {
        error = "not a readable WAV or Ogg Vorbis file";
        return nullptr;
    }
    return std::make_unique<AudioSample>(*length);
}

}  // namespace eng
