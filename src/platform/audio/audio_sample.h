#pragma once

namespace eng {

// Decoded or measured sound data of one clip, as a device keeps it.
class AudioSample {
public:
    explicit AudioSample(float length) : length_(length) {}
    virtual ~AudioSample() = default;
    float length() const { return length_; }  // seconds

private:
    float length_;
};

}  // namespace eng
