#include "gameplay/course_objects/slip_object.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/player_controller.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

using namespace eng;

void SlipObject::OnTriggerBegin(Collider2D* other) {
    if (!IsPlayer(other)) return;
    other->GetComponent<PlayerController>()->isSlice = true;
    OnTriggerStay(other);  // the first step of contact slides too
}

void SlipObject::OnTriggerStay(Collider2D* other) {
    if (!IsPlayer(other)) return;
    GameplayController* gc = GameplayController::Instance();
    PlayerController* cat = gc->playerController;
    if (gc->isPlaying && !gc->hasDetected && cat && !cat->isMoving) gc->MoveRelativeToThePlayer(-sliceSpeed);
}

void SlipObject::OnTriggerEnd(Collider2D* other) {
    if (IsPlayer(other)) other->GetComponent<PlayerController>()->isSlice = false;
}
