/*
 * A touch adds amountCoin to the gold held by DataManager and starts "take"; the end of that
 * animation, reported through the complete listener, sends the coin back to the pool. The listener
 * is added once in OnCreate and removed in OnDestroy, while OnEnable restarts "idle" for each
 * reuse.
 */
#include "gameplay/course_objects/coin_object.h"
#include "data/data_manager.h"
#include "foundation/sound_controller.h"
#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton_instance.h"
#include "platform/anim/track_entry.h"
#include "platform/core/game_object.h"
#include "platform/render/skeleton_animation.h"

using namespace eng;

void CoinObject::OnCreate() {
    SkeletonAnimation* found = GetComponentInChildren<SkeletonAnimation>(true);
    anim = Weak<SkeletonAnimation>(found);
    if (found && found->state())
        listener_ = found->state()->AddCompleteListener([this](const TrackEntry& e) { OnAnimationComplete(e); });
}

void CoinObject::OnEnable() {
    // Every reuse from the pool starts spinning again.
    Play("idle", true);
}

void CoinObject::OnDestroy() {
    // The skeleton is held weakly and may already be gone here, in which case there is nothing to
    // detach from.
    SkeletonAnimation* a = anim.Get();
    if (a && a->state() && listener_) a->state()->RemoveListener(listener_);
    listener_ = 0;
}

void CoinObject::OnTriggerBegin(Collider2D* other) {
    if (IsPlayer(other)) OnAction();
}

void CoinObject::OnAction() {
    SoundController::Instance()->PlayOneShotClipByName(SoundController::GET_GOLD);
    DataManager* data = DataManager::Instance();
    data->SetGold(data->Gold() + amountCoin);
    Play("take", false);
}

void CoinObject::OnAnimationComplete(const TrackEntry& entry) {
    // The listener is not tied to one animation, so the name is tested: only the end of "take" may
    // give the coin back.
    if (entry.AnimationName() == "take") Despawn();
}

void CoinObject::Play(const char* name, bool loop) {
    SkeletonAnimation* a = anim.Get();
    if (!a || !a->instance()) return;
    a->state()->ClearTracks();
    a->instance()->SetToSetupPose();
    a->state()->SetAnimation(0, name, loop);
}
