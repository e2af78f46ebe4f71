#pragma once
#include <cstdint>
#include "gameplay/course_objects/npc.h"
#include "platform/core/object_handle.h"

namespace eng {
class Collider2D;
class SkeletonAnimation;
class TrackEntry;
}  // namespace eng

// Pays its gold when the cat touches it, then plays "take" and goes back to the pool.
class CoinObject : public NPC {
public:
    int32_t amountCoin = 0;
    eng::Weak<eng::SkeletonAnimation> anim;  // among the children, found on creation

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnTriggerBegin(eng::Collider2D* other) override;
    void OnAction() override;

private:
    void OnAnimationComplete(const eng::TrackEntry& entry);
    // Clears every track, back to the set-up pose, then plays `name` on track 0.
    void Play(const char* name, bool loop);
    int listener_ = 0;
};
