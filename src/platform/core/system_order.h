#pragma once

namespace eng {

// The order of the engine's systems within each phase of a frame, in one place: lower runs
// first; systems of equal rank keep the order in which they were made.
enum class SystemOrder : int {
    Physics = 0,        // contacts and trigger calls of the fixed step come first
    Tweens = 100,
    InterfaceEvents = 100,
    WorldRender = 100,  // the world is drawn before the interface over it
    Animation = 200,
    InterfaceRender = 200,
    Audio = 300,
    Services = 300,
};

}  // namespace eng
