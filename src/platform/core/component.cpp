/*
 * Reaches the transform and handle through the owning object, with null or a default handle when
 * unowned.
 */
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace eng {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
ObjectHandle Component::handle() const { return gameObject_ ? gameObject_->handle() : ObjectHandle{}; }

}  // namespace eng
