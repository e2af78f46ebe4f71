#pragma once
#include <vector>
#include "platform/core/behaviour.h"
#include "platform/core/vector3.h"

namespace eng { class SpriteRenderer; }
class Enermy;
class RunView;

// The mark over the cat that tells the player it is hidden: shown while the cat stands still
// under a scan that is warned of or under way and no ray of that scan could reach it there.
class HiddenCue : public eng::Behaviour {
public:
    // Places of the cone asked about each frame, at least: a sweep's whole cycle is checked over
    // ANSWER_FRAMES frames whatever its pace, and the mark waits until all of it has answered
    // since the cat stopped.
    static constexpr int POSES_A_FRAME = 8;
    static constexpr int ANSWER_FRAMES = 12;

    eng::SpriteRenderer* mark = nullptr;
    RunView* run = nullptr;
    Enermy* dog = nullptr;  // whose scan the mark answers for

    void LateUpdate() override;

private:
    bool Hidden();

    int watchId_ = -1;
    eng::Vector3 catAt_;
    std::vector<char> reaches_;  // per place: 1 reaches the cat, 0 does not, -1 not asked yet
    size_t next_ = 0;
    size_t unknown_ = 0;
};
