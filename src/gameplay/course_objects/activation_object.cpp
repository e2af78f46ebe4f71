/*
 * The enabled state of `col` doubles as the mark that the switch has been pressed. OnEnable turns
 * it off, OnTriggerStay waits for contact with a cat that stands still, and OnAction turns it on,
 * which blocks further presses until the next enable.
 */
#include "gameplay/course_objects/activation_object.h"
#include <vector>
#include "foundation/sound_controller.h"
#include "gameplay/player_controller.h"
#include "platform/anim/animation_state.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/skeleton_animation.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"

using namespace eng;

void ActivationObject::OnCreate() { OnInit(); }

void ActivationObject::OnInit() {
    std::vector<Collider2D*> colliders = gameObject()->GetComponentsInChildren<Collider2D>(true);
    // With fewer than two colliders this stays null, and OnTriggerStay and OnAction then return
    // early, so the switch does nothing.
    col = colliders.size() > 1 ? colliders[1] : nullptr;
    anim = GetComponentInChildren<SkeletonAnimation>(true);
    btnImg = GetComponentInChildren<SpriteRenderer>(true);
    // Kept so that OnEnable can undo the picture swap made in OnAction.
    if (btnImg) baseImg = btnImg->sprite;
    audioSource = GetComponentInChildren<AudioSource>(true);
    if (col) col->SetEnabled(false);
}

void ActivationObject::OnEnable() {
    // Every reuse from the pool hangs the drop up again.
    if (anim && anim->state()) anim->state()->SetAnimation(0, "deactive", false);
    if (col) {
        col->SetEnabled(false);
        if (btnImg) btnImg->sprite = baseImg;
    }
}

void ActivationObject::OnTriggerStay(Collider2D* other) {
    if (!IsPlayer(other) || !col || col->enabled()) return;
    // Only a cat held still on the button presses it.
    if (!other->GetComponent<PlayerController>()->isMoving) OnAction();
}

void ActivationObject::OnAction() {
    if (!col || col->enabled()) return;
    SoundController::Instance()->PlayObjectSound(audioSource, SoundController::CLICK_OBJECT_BTN, false);
    col->SetEnabled(true);
    if (btnImg) btnImg->sprite = btnClickedIcon;
    if (anim && anim->state()) anim->state()->SetAnimation(0, "active", false);
    // The click and the drop share audioSource; the drop's sound starts DROP_DELAY after the
    // press, while the collider is already on.
    Tweens::DelayedCall(
        DROP_DELAY, [this] { SoundController::Instance()->PlayObjectSound(audioSource, SoundController::DROP_BIN, false); },
        false, this);
}
