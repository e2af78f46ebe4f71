#pragma once
#include "platform/core/behaviour.h"

namespace eng {

// Clips the drawing and the pointer hits of everything below it to its element's rectangle
// (the viewport of a scroll view).
class UIMask : public Behaviour {};

}  // namespace eng
