/*
 * Waits until the cat's travelled distance reaches this object's own, then enables the collider
 * and starts the drop animation, with the sound following after DROP_DELAY. OnCreate and OnEnable
 * both leave the collider off, so the sequence OnActive is what turns it on.
 */
#include "gameplay/course_objects/auto_activation_object.h"
#include "foundation/sound_controller.h"
#include "gameplay/player_controller.h"
#include "gameplay/run_view.h"
#include "platform/anim/animation_state.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/object_handle.h"
#include "platform/core/sequence.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/skeleton_animation.h"

using namespace eng;

void AutoActivationObject::OnCreate() {
    coll = GetComponent<Collider2D>();
    anim = GetComponentInChildren<SkeletonAnimation>(true);
    audioSource = GetComponentInChildren<AudioSource>(true);
    if (audioSource) SoundController::Instance()->sources.emplace_back(audioSource);
    OnInit();
}

void AutoActivationObject::OnInit() {
    if (coll) coll->SetEnabled(false);
}

void AutoActivationObject::OnEnable() {
    if (anim && anim->state()) anim->state()->SetAnimation(0, "deactive", false);
    if (coll) coll->SetEnabled(false);
}

Sequence AutoActivationObject::OnActive() {
    // The host is the gameplay controller, so this object may be gone by the time it resumes.
    Weak<AutoActivationObject> self(this);
    // A vanished object ends the wait too, or the sequence would wait forever; a missing run or
    // cat only prolongs it. With distance 12, the wait ends at the first check that finds 12 or
    // more travelled.
    co_await WaitUntil([self] {
        AutoActivationObject* o = self.Get();
        if (!o) return true;
        PlayerController* cat = o->run ? o->run->Cat() : nullptr;
        return cat && o->distance <= cat->DistanceTraveled();
    });
    AutoActivationObject* o = self.Get();
    if (!o) co_return;
    if (o->coll) o->coll->SetEnabled(true);
    if (o->anim && o->anim->state()) o->anim->state()->SetAnimation(0, "active", false);
    co_await WaitSeconds(DROP_DELAY);
    // Fetched again because the object may have been destroyed during the delay, which would leave
    // the earlier pointer dangling.
    if (!(o = self.Get())) co_return;
    SoundController::Instance()->PlayObjectSound(o->audioSource, SoundController::DROP_BIN, false);
}
