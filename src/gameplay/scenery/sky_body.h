#pragma once
#include "platform/core/behaviour.h"

// Keeps the sun or moon at one place under the screen's top on every phone's shape. The menu
// keeps to the screen's top while a taller screen shows the street lower, so a sun fixed in the
// street's picture comes down behind the buttons; and lower in the picture, the street's own
// pavement covers it when the collection lifts the street up the screen. It rides with the
// background (a child of the camera's), placed for the scene's own zoom, so a close-up takes it along.
class SkyBody : public eng::Behaviour {
public:
    float x = 0;         // from the camera, world units
    float belowTop = 0;  // its centre under the view's top, world units
    float viewSize = 0;  // the camera's orthographicSize the place is for

    void LateUpdate() override;
};
