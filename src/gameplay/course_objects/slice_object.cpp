/*
 * Shifts the world by -sliceSpeed on contact steps while the run is playing and undetected.
 */
#include "gameplay/course_objects/slice_object.h"
#include "gameplay/run_view.h"

using namespace eng;

void SliceObject::OnTriggerStay(Collider2D* other) {
    if (!IsPlayer(other)) return;
    if (run && run->Playing() && !run->Detected()) run->MoveWorld(-sliceSpeed);
}
