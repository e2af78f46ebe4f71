#pragma once
#include <cstdint>
#include "gameplay/course_objects/npc.h"
#include "platform/core/object_handle.h"

class Collider2D;
class SkeletonAnimation;
class TrackEntry;

// Pays its gold when the cat touches it, then plays "take" and goes back to the pool.
class CoinObject : public NPC {
public:
    int32_t amountCoin = 0;
    Weak<SkeletonAnimation> anim;  // among the children, found on creation

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnAction() override;

private:
    void OnAnimationComplete(const TrackEntry& entry);
    // Clears every track, back to the set-up pose, then plays `name` on track 0.
    void Play(const char* name, bool loop);
    int listener_ = 0;
};
