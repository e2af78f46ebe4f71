/*
 * When the cat touches the gift, it plays a sound, reports the pickup to its run and despawns.
 */
#include "gameplay/course_objects/gift_object.h"
#include "foundation/sound_controller.h"
#include "gameplay/run_view.h"

using namespace eng;

void GiftObject::OnTriggerBegin(Collider2D* other) {
    if (IsPlayer(other)) OnAction();
}

void GiftObject::OnAction() {
    SoundController::Instance()->PlayOneShotClipByName(SoundController::CLAIM_CASE);
    if (run) run->TakeGift();
    Despawn();
}
