#pragma once
#include "gameplay/course_objects/npc.h"

namespace eng {
class AudioSource;
class Sequence;
class SkeletonGraphic;
class TrackEntry;
}  // namespace eng

// The picture in the interface that the course brings in at a milestone and takes out again once
// the cat has run `showDistance` past it. It starts inactive and unseen.
class HiddenObject : public NPC {
public:
    eng::SkeletonGraphic* anim = nullptr;  // on this same object
    float showDistance = 0;
    eng::AudioSource* audioSource = nullptr;

    void OnCreate() override;
    // Comes only after the first activation.
    void Start() override;

    void SetData(float distance, int id, float showDistance);
    // Brings the picture in.
    void OnAction() override;
    // Takes the picture out.
    void OnDisableObject() override;

private:
    eng::Sequence Hidden();
    void OnAnimationComplete(const eng::TrackEntry& entry);
    void Play(const char* name, bool loop);
};
