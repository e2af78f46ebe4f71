/*
 * Brings the summed voices back to full level, lowering the gain where that would pass the
 * ceiling. The envelope carries over between calls, so consecutive buffers must go through the
 * same object in order.
 */
#include "platform/audio/mix_headroom.h"
#include <algorithm>
#include <cmath>

namespace eng {

// The envelope falls to about 37% in RELEASE_SECONDS, which is 3528 frames at 44100 Hz.
MixHeadroom::MixHeadroom(int sampleRate)
    : release_(std::exp(-1.0f / (RELEASE_SECONDS * float(std::max(sampleRate, 1000))))) {}

template <class T> void MixHeadroom::Run(T* samples, size_t count, int channels, float fullScale) {
    if (channels < 1) return;
    const float makeup = 1.0f / VOICE_GAIN;
    // An incomplete frame at the end is left untouched.
    for (size_t i = 0; i + size_t(channels) <= count; i += size_t(channels)) {
        float peak = 0;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, std::abs(float(samples[i + c]) / fullScale * makeup));
        // Instant attack: the envelope is never below this frame's peak, so no sample passes the ceiling.
        envelope_ = std::max(peak, envelope_ * release_);
        // A sum at 0.8 of full scale restores to a peak of 1.6; the gain becomes 2 * 0.93 / 1.6 =
        // 1.1625, and the sample comes out at 0.93.
        float gain = envelope_ > CEILING ? makeup * CEILING / envelope_ : makeup;
        for (int c = 0; c < channels; ++c) {
            float v = std::clamp(float(samples[i + c]) * gain, -fullScale * CEILING, fullScale * CEILING);
            samples[i + c] = T(v);
        }
    }
}

void MixHeadroom::Process(int16_t* samples, size_t count, int channels) { Run(samples, count, channels, 32767.0f); }
void MixHeadroom::Process(float* samples, size_t count, int channels) { Run(samples, count, channels, 1.0f); }

}  // namespace eng
