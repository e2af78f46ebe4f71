#pragma once
#include <cstddef>
#include <cstdint>

namespace eng {

// Every voice goes into the sum at VOICE_GAIN, which leaves room for several at their loudest;
// the sum is then brought back to the clips' own level through a peak limiter, so overlapping
// sounds keep their loudness and never reach full scale. Any output path mixes this way.
class MixHeadroom {
public:
    static constexpr float VOICE_GAIN = 0.5f;  // -6 dB on each voice before the sum
    static constexpr float CEILING = 0.93f;    // the loudest sample let out, of full scale
    static constexpr float RELEASE_SECONDS = 0.08f;

    explicit MixHeadroom(int sampleRate = 44100);
    // Interleaved frames of `channels` samples, in place; the channels share one gain.
    void Process(int16_t* samples, size_t count, int channels);
    void Process(float* samples, size_t count, int channels);

private:
    template <class T> void Run(T* samples, size_t count, int channels, float fullScale);
    float envelope_ = 0;  // the recent peak of the restored sum
    float release_;       // share of the envelope kept from one frame to the next
};

}  // namespace eng
