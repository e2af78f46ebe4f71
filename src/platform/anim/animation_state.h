#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Animation;
class Skeleton;
class SkeletonData;
class TrackEntry;
struct AnimationEvent;

// Plays animations on numbered tracks, tells listeners when a run finishes and when named
// events pass, and poses a skeleton. A non-looping animation rests on its last frame.
// Listeners may add or remove listeners, set or clear tracks from inside a notification, but
// must not destroy the state itself there (object destruction is deferred, so components are safe).
class AnimationState {
public:
    using CompleteListener = std::function<void(const TrackEntry&)>;
    using EventListener = std::function<void(const TrackEntry&, const AnimationEvent&)>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    // The object name the trace's `anim` events carry; none are written while empty.
    std::string traceObject;
    ~AnimationState();

    // Replaces what the track plays (and its queue), from the animation's start. An unknown
    // name is one warning line, leaves the track as it was and returns nullptr.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    // Queues `name` to start `delay` seconds after the last queued entry starts; a delay of 0 or
    // less counts from the end of that entry's first run. On an empty track it plays at once.
    TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void ClearTracks();  // the pose stays as it is
    void ClearTrack(int track);

    TrackEntry* GetCurrent(int track) const;
    // Empty when the track plays nothing.
    const std::string& CurrentAnimationName(int track = 0) const;

    // Advances by dt x timeScale; notifications fire in time order, each loop's completion after
    // its events.
    void Update(float dt);
    void Apply(Skeleton& skeleton) const;

    float timeScale = 1;  // 0 freezes the pose and the notifications

    int AddCompleteListener(CompleteListener fn);
    int AddEventListener(EventListener fn);
    void RemoveListener(int id);

private:
    struct Listener;
    bool IsCurrent(size_t track, const TrackEntry* e) const;
    void Advance(size_t track, std::shared_ptr<TrackEntry> e, float delta);
    // Each returns false once a listener has replaced or cleared the entry.
    bool Run(size_t track, const std::shared_ptr<TrackEntry>& e, float delta);
    bool FireEvents(size_t track, const std::shared_ptr<TrackEntry>& e, float after, float upTo);
    bool FireComplete(size_t track, const std::shared_ptr<TrackEntry>& e);
    const Animation* Find(const std::string& name) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    std::vector<std::shared_ptr<Listener>> listeners_;
    int nextListenerId_ = 1;
    bool updating_ = false;
};

}  // namespace eng
