#pragma once
#include "platform/core/behaviour.h"

namespace eng {
class Image;
class RectTransform;
class Sequence;
}  // namespace eng

// The first scene's bar: starts the menu music, loads the gameplay scene behind it and lets it
// take over once three seconds are up.
class LoadingScenceController : public eng::Behaviour {
public:
    static constexpr float SECONDS = 3;
    static constexpr const char* NEXT_SCENE = "Gameplay";

    eng::Image* loadingScenceBar = nullptr;      // filled horizontally, 0 to 1
    eng::RectTransform* loadingIcon = nullptr;   // rides on the bar, x from 0 to the bar's width

    void Start() override;

private:
    eng::Sequence LoadScene();
};
