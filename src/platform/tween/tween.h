#pragma once
#include "platform/core/object_handle.h"
#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"
#include <cstdint>
#include <functional>

namespace eng {

// One running tween or delayed call, owned by the TweenSystem. The pointer handed out is only
// good for configuring it right away; keep id() to refer to it later.
class Tween {
public:
    using Apply = std::function<void(float progress)>;  // eased progress 0..1 of one pass
    using Capture = std::function<void()>;              // reads the start value when it begins

    Tween(uint64_t id, ObjectHandle target, const void* key, float duration, Capture capture, Apply apply);

    Tween* SetEase(Ease e) { ease_ = e; return this; }
    // loops < 0 repeats forever (and never completes); a finite count completes after its last pass.
    Tween* SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween* SetDelay(float seconds) { delay_ = seconds; return this; }
    // Real time ignores the time scale.
    Tween* SetUpdate(bool realTime) { realTime_ = realTime; return this; }
    Tween* OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return this; }
    // Stops it without completing.
    void Kill() { killed_ = true; }

    uint64_t id() const { return id_; }
    const void* key() const { return key_; }
    const ObjectHandle& target() const { return target_; }
    bool realTime() const { return realTime_; }
    bool killed() const { return killed_; }

    // Moves it on by dt seconds; true once it is finished (completed, killed or its target gone).
    bool Advance(double dt);

private:
    bool TargetGone() const;

    uint64_t id_;
    ObjectHandle target_;
    bool hasTarget_;
    const void* key_;
    double duration_;
    Capture capture_;
    Apply apply_;
    std::function<void()> onComplete_;
    Ease ease_ = Ease::OutQuad;
    LoopType loopType_ = LoopType::Restart;
    int loops_ = 1;
    double delay_ = 0;
    double elapsed_ = 0;  // since the end of the delay
    double waited_ = 0;
    bool realTime_ = false;
    bool started_ = false;
    bool killed_ = false;
};

}  // namespace eng
