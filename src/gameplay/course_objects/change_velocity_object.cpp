#include "gameplay/course_objects/change_velocity_object.h"
#include "gameplay/player_controller.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

void ChangeVelocityObject::OnTriggerEnter2D(Collider2D* other) {
    if (IsPlayer(other)) Change(other->GetComponent<PlayerController>(), bonusSpeed);
}

void ChangeVelocityObject::OnTriggerExit2D(Collider2D* other) {
    if (IsPlayer(other)) Change(other->GetComponent<PlayerController>(), -bonusSpeed);
}

void ChangeVelocityObject::Change(PlayerController* cat, float by) {
    cat->speedMove += by;
    if (id == SLOW_PATCH_ID) cat->SetAnimation("run", true, false, false);
}
