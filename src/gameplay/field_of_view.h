#pragma once
#include "platform/core/behaviour.h"

// The dog's vision cone: a fan of rays from its origin; the gameplay controller switches its
// object on and off.
class FieldOfView : public Behaviour {
public:
};
