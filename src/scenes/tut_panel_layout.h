#pragma once

class TutPanel;
namespace eng { class Transform; }

// The hold hint's object tree, built hidden under the interface canvas.
class TutPanelLayout {
public:
    static TutPanel* Build(eng::Transform* parent);
};
