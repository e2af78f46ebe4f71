#pragma once
#include <optional>
#include <string>

namespace eng {

// Length in seconds of a WAV (PCM) or Ogg Vorbis file, read from its headers without decoding.
class SoundFileLength {
public:
    static std::optional<float> Read(const std::string& path);
};

}  // namespace eng
