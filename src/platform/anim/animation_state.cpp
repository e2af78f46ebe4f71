/*
 * Keeps one playing entry per track, each heading a linked queue of entries to follow. Update
 * moves every track forward, splitting the time where a queued entry takes over or a loop ends,
 * and fires events and completions along the way; Apply then poses a skeleton from the times
 * reached. Listeners may change tracks in the middle of this, so after each call the code checks
 * that its entry is still current and gives up the rest of that step if not.
 */
#include "platform/anim/animation_state.h"
#include "platform/anim/animation.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_data.h"
#include "platform/anim/track_entry.h"
#include "platform/core/log.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include <algorithm>

namespace eng {

// Held by shared pointer so that a list copied for a notification sees removed change. Each
// listener fills just one of the two callbacks.
struct AnimationState::Listener {
    int id;
    CompleteListener complete;
    EventListener event;
    bool removed = false;
};

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}
AnimationState::~AnimationState() = default;

const Animation* AnimationState::Find(const std::string& name) const {
    const Animation* a = data_->FindAnimation(name);
    if (!a) Log::Warning("skeleton \"" + data_->name + "\" has no animation \"" + name + "\"");
    return a;
}

TrackEntry* AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    if (track < 0) return nullptr;
    const Animation* a = Find(name);
    if (!a) return nullptr;
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
    tracks_[track] = std::make_shared<TrackEntry>(track, *a, loop);
    if (!traceObject.empty()) Trace::Emit("anim", {{"object", traceObject}, {"name", name}, {"loop", loop}});
    return tracks_[track].get();
}

TrackEntry* AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    if (track < 0) return nullptr;
    TrackEntry* tail = GetCurrent(track);
    if (!tail) return SetAnimation(track, name, loop);
    const Animation* a = Find(name);
    if (!a) return nullptr;
    while (tail->next_) tail = tail->next_.get();
    auto e = std::make_shared<TrackEntry>(track, *a, loop);
    // A delay of zero or less counts back from the end of the tail's first run: with a duration of
    // 2, a delay of -0.5 starts the entry at 1.5. The result is never below 0.
    e->delay_ = std::max(0.f, delay <= 0 ? tail->animation_->duration + delay : delay);
    tail->next_ = e;
    return e.get();
}

void AnimationState::ClearTracks() { tracks_.clear(); }

void AnimationState::ClearTrack(int track) {
    if (track >= 0 && static_cast<size_t>(track) < tracks_.size()) tracks_[track].reset();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[track].get();
}

const std::string& AnimationState::CurrentAnimationName(int track) const {
    static const std::string none;
    TrackEntry* e = GetCurrent(track);
    return e ? e->AnimationName() : none;
}

bool AnimationState::IsCurrent(size_t track, const TrackEntry* e) const {
    // Compared by address, which is reliable because callers hold the entry and its memory cannot
    // be reused meanwhile.
    return track < tracks_.size() && tracks_[track].get() == e;
}

void AnimationState::Update(float dt) {
    float delta = dt * timeScale;
    // Written as a negation so that a NaN step is refused too. updating_ turns away an Update
    // called from inside a listener.
    if (!(delta > 0) || updating_) return;
    updating_ = true;
    // Listeners may grow or clear the track list; index afresh each time.
    for (size_t i = 0; i < tracks_.size(); ++i)
        if (auto e = tracks_[i]) Advance(i, std::move(e), delta);
    updating_ = false;
}

// The entry is taken by shared pointer so it outlives a listener that clears its track.
void AnimationState::Advance(size_t track, std::shared_ptr<TrackEntry> e, float delta) {
    float remaining = delta;
    for (;;) {
        float step = remaining;
        bool handOver = false;
        if (e->next_) {
            // With a delay of 1, a track time of 0.9 and 0.3 remaining, this entry runs 0.1 and
            // the next one gets the other 0.2, so no time is lost at the change.
            float toNext = std::max(0.f, e->next_->delay_ - e->trackTime_);
            if (toNext <= remaining) step = toNext, handOver = true;
        }
        if (!Run(track, e, step)) return;
        if (!handOver) return;
        remaining -= step;
        std::shared_ptr<TrackEntry> next = e->next_;
        tracks_[track] = next;
        e = std::move(next);
    }
}

bool AnimationState::Run(size_t track, const std::shared_ptr<TrackEntry>& e, float delta) {
    const float dur = e->animation_->duration;
    e->trackTime_ += delta;
    if (!e->loop_) {
        e->animationTime_ = std::min(e->animationTime_ + delta, dur);
        float from = e->lastEventTime_;
        // Moved on before the listeners run; the old value is kept in from as the start of the
        // span to search.
        e->lastEventTime_ = e->animationTime_;
        if (!FireEvents(track, e, from, e->animationTime_)) return false;
        // completed_ keeps a resting animation from reporting its end on every update.
        if (e->completed_ || e->animationTime_ < dur) return true;
        e->completed_ = true;
        return FireComplete(track, e);
    }
    // The loop below would never end with a duration of 0, so such an entry fires its events and
    // one completion per step that moves time.
    if (dur <= 0) {
        if (delta <= 0) return true;
        float from = e->lastEventTime_;
        e->lastEventTime_ = -1;
        return FireEvents(track, e, from, 0) && FireComplete(track, e);
    }
    float t = e->animationTime_ + delta;
    // With a duration of 1, a time of 0.8 and a delta of 1.5, t is 2.3: two loops complete and the
    // entry rests at 0.3.
    while (t >= dur) {
        // The end of this loop: its remaining events, then its completion.
        e->animationTime_ = dur;
        float from = e->lastEventTime_;
        // Below any event time from 0 up, so an event at exactly 0 fires in the new loop.
        e->lastEventTime_ = -1;
        if (!FireEvents(track, e, from, dur)) return false;
        e->completed_ = true;
        if (!FireComplete(track, e)) return false;
        t -= dur;
    }
    e->animationTime_ = t;
    float from = e->lastEventTime_;
    e->lastEventTime_ = t;
    return FireEvents(track, e, from, t);
}

bool AnimationState::FireEvents(size_t track, const std::shared_ptr<TrackEntry>& e, float after, float upTo) {
    const auto& events = e->animation_->events;
    if (events.empty()) return true;
    // The span leaves out after and takes in upTo, so an event on the border of two updates fires
    // once.
    auto it = std::upper_bound(events.begin(), events.end(), after,
                               [](float t, const AnimationEvent& ev) { return t < ev.time; });
    for (; it != events.end() && it->time <= upTo; ++it) {
        // Copied afresh for each event: listeners can be added or removed without upsetting the
        // inner loop, and a new one hears from the next event on.
        auto snapshot = listeners_;
        for (auto& l : snapshot) {
            if (l->removed || !l->event) continue;
            l->event(*e, *it);
            if (!IsCurrent(track, e.get())) return false;
        }
    }
    return true;
}

bool AnimationState::FireComplete(size_t track, const std::shared_ptr<TrackEntry>& e) {
    auto snapshot = listeners_;
    for (auto& l : snapshot) {
        if (l->removed || !l->complete) continue;
        l->complete(*e);
        if (!IsCurrent(track, e.get())) return false;
    }
    return true;
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Tracks are applied in rising order, so a higher one wins where two set the same value.
    for (auto& e : tracks_)
        if (e) e->animation_->Apply(skeleton, e->animationTime_);
}

int AnimationState::AddCompleteListener(CompleteListener fn) {
    listeners_.push_back(std::make_shared<Listener>(Listener{nextListenerId_, std::move(fn), nullptr}));
    return nextListenerId_++;
}

int AnimationState::AddEventListener(EventListener fn) {
    listeners_.push_back(std::make_shared<Listener>(Listener{nextListenerId_, nullptr, std::move(fn)}));
    return nextListenerId_++;
}

void AnimationState::RemoveListener(int id) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](auto& l) { return l->id == id; });
    if (it == listeners_.end()) return;
    (*it)->removed = true;  // a notification already under way skips it
    listeners_.erase(it);
}

}  // namespace eng
