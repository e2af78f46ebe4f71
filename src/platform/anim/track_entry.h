#pragma once
#include <memory>
#include <string>

namespace eng {

class Animation;

// One animation playing (or queued) on a track of an AnimationState. Owned by the state: a
// pointer to it is good until the track is set again or cleared.
class TrackEntry {
public:
    TrackEntry(int track, const Animation& animation, bool loop) : track_(track), animation_(&animation), loop_(loop) {}

    int trackIndex() const { return track_; }
    const Animation& animation() const { return *animation_; }
    const std::string& AnimationName() const;
    bool loop() const { return loop_; }
    float trackTime() const { return trackTime_; }          // seconds since it started
    float animationTime() const { return animationTime_; }  // where it is within the animation
    bool IsComplete() const;                                // a non-looping run has ended

private:
    friend class AnimationState;
    int track_;
    const Animation* animation_;
    bool loop_;
    float trackTime_ = 0;
    float animationTime_ = 0;
    float lastEventTime_ = -1;  // events after this time are still to fire
    bool completed_ = false;
    float delay_ = 0;  // for a queued entry: start when the previous one's trackTime reaches it
    std::shared_ptr<TrackEntry> next_;
};

}  // namespace eng
