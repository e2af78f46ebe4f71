#include "gameplay/course_objects/change_velocity_object.h"
#include "gameplay/player_controller.h"
#include "gameplay/run_view.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

using namespace eng;

void ChangeVelocityObject::OnTriggerBegin(Collider2D* other) {
    if (IsPlayer(other)) Change(other->GetComponent<PlayerController>(), bonusSpeed);
}

void ChangeVelocityObject::OnTriggerEnd(Collider2D* other) {
    if (IsPlayer(other)) Change(other->GetComponent<PlayerController>(), -bonusSpeed);
}

void ChangeVelocityObject::Change(PlayerController* cat, float by) {
    cat->speedMove += by;
    // Not once caught: the catch switches the cat's collider off and on again, and a caught cat
    // keeps its "lose" pose.
    if (id == SLOW_PATCH_ID && !(run && run->Detected())) cat->SetAnimation("run", true, false, false);
}
