#pragma once

namespace eng { class Transform; }
class WinPanel;

// The win panel's object tree, built hidden under the interface canvas.
class WinPanelLayout {
public:
    static WinPanel* Build(eng::Transform* parent);
};
