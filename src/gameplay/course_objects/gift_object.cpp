#include "gameplay/course_objects/gift_object.h"
#include "foundation/sound_controller.h"
#include "gameplay/gameplay_controller.h"

void GiftObject::OnTriggerEnter2D(Collider2D* other) {
    if (IsPlayer(other)) OnAction();
}

void GiftObject::OnAction() {
    SoundController::Instance()->PlayOneShotClipByName(SoundController::CLAIM_CASE);
    GameplayController::Instance()->haveGiftItem = true;
    Despawn();
}
