#pragma once

class RewardPanel;
namespace eng { class Transform; }

// The reward panel's object tree, built hidden under the interface canvas.
class RewardPanelLayout {
public:
    static RewardPanel* Build(eng::Transform* parent);
};
