/*
 * Stores keys in flat arrays and samples them by binary search. AddKey must be called in time
 * order, since Evaluate treats the times as sorted.
 */
#include "platform/anim/curve_timeline.h"
#include <algorithm>

namespace eng {

void CurveTimeline::AddKey(float time, const float* values, bool stepped) {
    times_.push_back(time);
    values_.insert(values_.end(), values, values + stride_);
    stepped_.push_back(stepped ? 1 : 0);
}

void CurveTimeline::Evaluate(float time, float* out) const {
    // With no keys, `out` is left untouched.
    if (times_.empty()) return;
    size_t n = times_.size();
    // First key later than `time`.
    size_t hi = std::upper_bound(times_.begin(), times_.end(), time) - times_.begin();
    if (hi == 0 || hi == n) {
        const float* v = &values_[(hi == 0 ? 0 : n - 1) * stride_];
        std::copy(v, v + stride_, out);
        return;
    }
    size_t lo = hi - 1;
    const float* a = &values_[lo * stride_];
    if (stepped_[lo]) {
        std::copy(a, a + stride_, out);
        return;
    }
    const float* b = &values_[hi * stride_];
    float span = times_[hi] - times_[lo];
    // Keys at 1 and 3 sampled at 1.5 give t = 0.25, so values 10 and 20 yield 12.5.
    float t = span > 0 ? (time - times_[lo]) / span : 1.f;
    for (int i = 0; i < stride_; ++i) out[i] = a[i] + (b[i] - a[i]) * t;
}

}  // namespace eng
