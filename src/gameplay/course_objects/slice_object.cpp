#include "gameplay/course_objects/slice_object.h"
#include "gameplay/gameplay_controller.h"

using namespace eng;

void SliceObject::OnTriggerStay(Collider2D* other) {
    if (!IsPlayer(other)) return;
    GameplayController* gc = GameplayController::Instance();
    if (gc->isPlaying && !gc->hasDetected) gc->MoveRelativeToThePlayer(-sliceSpeed);
}
