#pragma once

namespace eng { class GameObject; }
class TutPanel;
namespace eng { class Transform; }

// The first level's hint and the run warning's lesson, built hidden under the interface canvas.
class TutPanelLayout {
public:
    static TutPanel* Build(eng::Transform* parent);
    // A band in the sky that takes no press (a press would stop the cat).
    static eng::GameObject* BuildRunHint(eng::Transform* parent);
};
