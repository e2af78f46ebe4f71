#pragma once

// The gameplay scene "Gameplay": one level's street, cat, dog and cones, and its interface.
class GameplayScene {
public:
    static constexpr const char* NAME = "Gameplay";
    static void Register();
    // The world half: camera, background, street, decorations, cat, dog, cones, controller.
    static void BuildWorld();
};
