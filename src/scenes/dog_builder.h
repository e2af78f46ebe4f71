#pragma once

class Enermy;
class GameplayController;
namespace eng { class Transform; }

// The dog of the gameplay scene: its skeleton, sound source, eyes and its vision cone with the
// warning marker, handed to the gameplay controller (`enermy`, `fovs`).
class DogBuilder {
public:
    // Standing at the right, above the street, facing away; the cone starts at its eye.
    static constexpr float DOG_X = 0.3f;  // over the street, where its sweep arches
    static constexpr float DOG_Y = 2.5f;  // on its ledge; the eye comes to about 4.6
    static constexpr float EYE_Y = 2.08f;  // the skeleton's eye bone above its root
    static constexpr float CONE_FOV = 50;
    // Fan from just below the dog to far down the street on the left, where the cat runs.
    static constexpr float CONE_START_ANGLE = -65;  // straight down, 25 degrees either side

    static Enermy* Build(GameplayController* gc, eng::Transform* parent = nullptr);
};
