#pragma once
#include "platform/core/behaviour.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

// The back key during a run (or a lost focus) stands the game still under a small panel; RESUME
// (or the back key again) lets it go on.
// Sits on an object that stays on, so it hears the application pause while its panel is hidden.
class PausePanel : public eng::Behaviour {
public:
    eng::GameObject* panel = nullptr;  // the dim backdrop with the box, hidden until the pause
    eng::Button* resumeBtn = nullptr;

    void Pause();
    void Resume();
    bool paused() const { return paused_; }

    void Start() override;
    void OnAppPause(bool paused) override;
    void OnDestroy() override;

private:
    bool paused_ = false;
};
