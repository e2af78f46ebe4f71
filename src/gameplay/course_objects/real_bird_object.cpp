/*
 * Lets a bird fly off when OnAction is called: the flight animation and its sound start, the
 * collider goes off, and the end of the animation deactivates the object. OnEnable puts back the
 * "deactive" animation and the collider. The complete listener is added in Start rather than in
 * OnEnable, so enabling the object again does not add a second one.
 */
#include "gameplay/course_objects/real_bird_object.h"
#include "foundation/sound_controller.h"
#include "platform/anim/animation_state.h"
#include "platform/anim/track_entry.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/skeleton_animation.h"

using namespace eng;

void RealBirdObject::OnCreate() {
    anim = GetComponentInChildren<SkeletonAnimation>(true);
    col = GetComponent<Collider2D>();
    audioSource = GetComponentInChildren<AudioSource>(true);
    if (audioSource) SoundController::Instance()->sources.emplace_back(audioSource);
}

void RealBirdObject::Start() {
    // The skeleton lives and dies with this object, so the listener needs no removal.
    if (anim && anim->state())
        anim->state()->AddCompleteListener([this](const TrackEntry& e) { OnAnimationComplete(e); });
}

void RealBirdObject::OnEnable() {
    if (anim && anim->state()) anim->state()->SetAnimation(0, "deactive", false);
    if (col) col->SetEnabled(true);
}

void RealBirdObject::OnAction() {
    if (anim && anim->state()) anim->state()->SetAnimation(0, "real_bird_fly", false);
    SoundController::Instance()->PlayObjectSound(audioSource, SoundController::BIRD_FLY_AWAY, false);
    // Turned off as the flight starts, not when it ends, so the departing bird no longer takes
    // part in contacts.
    if (col) col->SetEnabled(false);
}

void RealBirdObject::OnAnimationComplete(const TrackEntry& entry) {
    // Gone for the rest of the run: not handed back to the pool.
    if (entry.AnimationName() == "real_bird_fly") gameObject()->SetActive(false);
}

void RealBirdObject::OnDisableObject() {
    // Cuts off a flight sound that may still be playing.
    if (audioSource) audioSource->Pause();
}
