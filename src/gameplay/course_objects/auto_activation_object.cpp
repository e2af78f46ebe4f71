#include "gameplay/course_objects/auto_activation_object.h"
#include "platform/core/sequence.h"

Sequence AutoActivationObject::OnActive() { co_return; }
