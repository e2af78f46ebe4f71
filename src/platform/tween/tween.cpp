/*
 * Moves a single tween through its life: wait out the delay, capture the start value, apply eased
 * progress for the current pass, then complete. Progress is recomputed from total elapsed time on
 * each step, so a long frame can skip whole passes without drifting.
 */
#include "platform/tween/tween.h"
#include "platform/core/game_object.h"
#include <cmath>

namespace eng {

namespace {
// Frame times summed in floating point fall a hair short of round durations.
constexpr double EPS = 1e-6;
}  // namespace

// A handle with generation 0 means no target, and such a tween is never dropped for a missing
// object.
Tween::Tween(uint64_t id, ObjectHandle target, const void* key, float duration, Capture capture, Apply apply)
    : id_(id), target_(target), hasTarget_(target.generation != 0), key_(key),
      duration_(duration > 0 ? duration : 0), capture_(std::move(capture)), apply_(std::move(apply)) {}

Tween* Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return this;
}

bool Tween::TargetGone() const {
    if (!hasTarget_) return false;
    GameObject* obj = target_.Resolve();
    return !obj || obj->destroyed();
}

bool Tween::Advance(double dt) {
    if (killed_) return true;
    if (TargetGone()) return true;
    if (!started_) {
        waited_ += dt;
        if (waited_ + EPS < delay_) return false;
        // Time beyond the delay counts towards the first pass: 0.6 s waited on a 0.5 s delay
        // starts 0.1 s in. EPS can admit a tween slightly early, hence the clamp below.
        dt = waited_ - delay_;
        if (dt < 0) dt = 0;
        started_ = true;
        if (capture_) capture_();
    }
    elapsed_ += dt;

    bool done = false;
    double pass = 0;   // index of the current pass
    double local = 1;  // progress within it
    if (duration_ <= 0) {
        // Without a duration, progress stays 1: a finite tween ends at once, an endless one
        // applies its end value every step.
        pass = loops_ > 0 ? loops_ - 1 : 0;
        done = loops_ > 0;
    } else {
        double passes = (elapsed_ + EPS) / duration_;
        // With duration 2, 3 loops and 6 s elapsed, passes reaches 3, so pass is 2 and local stays
        // 1.
        if (loops_ > 0 && passes >= loops_) {
            pass = loops_ - 1;
            done = true;
        } else {
            pass = std::floor(passes);
            local = (elapsed_ - pass * duration_) / duration_;
            // EPS may enter a pass just before elapsed_ does, which gives a tiny negative value.
            if (local < 0) local = 0;
            if (local > 1) local = 1;
        }
    }
    // Odd passes mirror the curve, so a yoyo of 2 loops finishes at 1 - 1 = 0, its start value.
    bool backward = loopType_ == LoopType::Yoyo && static_cast<int64_t>(pass) % 2 == 1;
    float eased = EaseValue(ease_, static_cast<float>(local));
    if (apply_) apply_(backward ? 1 - eased : eased);
    if (!done) return false;
    // The action may kill or start tweens, or destroy this one's target.
    killed_ = true;
    if (onComplete_) {
        auto fn = std::move(onComplete_);
        fn();
    }
    return true;
}

}  // namespace eng
