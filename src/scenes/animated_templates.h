#pragma once

class HiddenObject;
namespace eng { class Transform; }

// The animated course objects' templates, "Objects/..." in the resources beside the course
// templates, and the hidden picture of the interface.
class AnimatedTemplates {
public:
    static constexpr int SWITCH_DROP_ID = 12;  // a switch with a crate hanging over it
    static constexpr int DROP_ID = 13;         // a crate that drops by itself as the cat arrives
    static constexpr int CAR_ID = 14;
    static constexpr int BIRD_ID = 15;

    // Registers every template; one already registered under its name is kept.
    static void Register();
    // The hidden picture, inactive, on the interface under `canvas` (call while building it).
    static HiddenObject* BuildHiddenObject(eng::Transform* canvas);
};
