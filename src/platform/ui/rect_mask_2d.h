#pragma once
#include "platform/core/behaviour.h"

// Clips the drawing and the pointer hits of everything below it to its element's rectangle
// (the viewport of a scroll view).
class RectMask2D : public Behaviour {};
