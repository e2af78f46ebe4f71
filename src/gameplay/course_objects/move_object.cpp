/*
 * Drives a vehicle by shifting its local x on each physics step while isMove is set. Contact with
 * the cat sets the flag and starts the animation and the looping sound; contact with the stopping
 * obstacle clears the flag and pauses the sound. FixedUpdate skips the step while the run is not
 * playing or the cat is detected, but leaves the flag as it is.
 */
#include "gameplay/course_objects/move_object.h"
#include "foundation/sound_controller.h"
#include "gameplay/course_objects/obstacle_object.h"
#include "gameplay/run_view.h"
#include "platform/anim/animation_state.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/skeleton_animation.h"

using namespace eng;

void MoveObject::OnCreate() {
    anim = GetComponentInChildren<SkeletonAnimation>(true);
    audioSource = GetComponentInChildren<AudioSource>(true);
    if (audioSource) SoundController::Instance()->sources.emplace_back(audioSource);
}

void MoveObject::FixedUpdate() {
    if (run && run->Playing() && !run->Detected()) OnAction();
}

void MoveObject::OnAction() {
    // Along the container: the street carries the car as well, so on screen it gains speed minus the street's.
    if (isMove) transform()->localPosition.x += speed * Time::fixedDeltaTime;
}

void MoveObject::OnTriggerBegin(Collider2D* other) {
    if (!other) return;
    if (IsPlayer(other)) {
        isMove = true;
        // The sign of speed picks the animation: 3 plays "right", -3 plays "left", and zero falls
        // to "left" as well.
        if (anim && anim->state()) anim->state()->SetAnimation(0, speed > 0 ? "right" : "left", true);
        SoundController::Instance()->PlayObjectSound(audioSource, SoundController::CAR_MUSIC, true);
    }
    auto* stop = other->gameObject()->GetComponent<ObstacleObject>();
    // Obstacles with any other id leave the vehicle driving.
    if (stop && stop->id == STOP_OBSTACLE_ID) {
        isMove = false;
        if (audioSource) audioSource->Pause();
    }
}

void MoveObject::OnDisableObject() {
    // The car sound loops, so it would not end by itself.
    if (audioSource) audioSource->Pause();
}
