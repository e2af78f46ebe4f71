#include "gameplay/course_objects/hidden_object.h"
#include "platform/core/game_object.h"

void HiddenObject::SetData(float d, int i, float show) {
    distance = d;
    id = i;
    showDistance = show;
}

void HiddenObject::OnAction() { gameObject()->SetActive(true); }

void HiddenObject::OnDisableObject() { StopAllCoroutines(); }
