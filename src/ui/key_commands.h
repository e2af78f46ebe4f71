#pragma once
#include "platform/core/behaviour.h"

// What the back key and a pad's Start do when no button on screen takes them: during a run
// they pause it (Start also resumes), on the home screen with nothing over it the back key
// asks "Quit?". Buttons that take the keys themselves (close, RESUME, PLAY...) come first.
// Sits beside the UI controller.
class KeyCommands : public eng::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;

    bool Back();
    bool Pause();

private:
    static bool RunGoing();
};
