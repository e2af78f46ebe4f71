/*
 * Marks the cat with isSlice from enter to exit, and on contact steps shifts the world only while
 * the cat is not moving and the run is playing and undetected.
 */
#include "gameplay/course_objects/slip_object.h"
#include "gameplay/player_controller.h"
#include "gameplay/run_view.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"

using namespace eng;

void SlipObject::OnTriggerBegin(Collider2D* other) {
    if (!IsPlayer(other)) return;
    // Set whatever the run's state; OnTriggerEnd clears it the same way.
    other->GetComponent<PlayerController>()->isSlice = true;
    OnTriggerStay(other);  // the first step of contact slides too
}

void SlipObject::OnTriggerStay(Collider2D* other) {
    if (!IsPlayer(other)) return;
    PlayerController* cat = run ? run->Cat() : nullptr;
    if (run && run->Playing() && !run->Detected() && cat && !cat->isMoving) run->MoveWorld(-sliceSpeed);
}

void SlipObject::OnTriggerEnd(Collider2D* other) {
    if (IsPlayer(other)) other->GetComponent<PlayerController>()->isSlice = false;
}
