#pragma once
#include <cstdint>
#include <vector>

namespace eng {

// Keys of `stride` values each, in time order. Between two keys the values follow the earlier
// key's curve: linear, or stepped (held until the next key). Outside the keys they hold the first
// or last key's values.
class CurveTimeline {
public:
    explicit CurveTimeline(int stride) : stride_(stride) {}
    void AddKey(float time, const float* values, bool stepped);
    void Evaluate(float time, float* out) const;
    int stride() const { return stride_; }
    int KeyCount() const { return static_cast<int>(times_.size()); }
    float LastTime() const { return times_.empty() ? 0.f : times_.back(); }

private:
    int stride_;
    std::vector<float> times_;
    std::vector<float> values_;
    std::vector<uint8_t> stepped_;
};

}  // namespace eng
