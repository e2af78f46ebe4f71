#include "gameplay/scenery/pattern_moving.h"

#include <algorithm>

#include "platform/core/color.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"

using namespace eng;

void PatternMoving::Start() { startFrame_ = Time::frameCount(); }

void PatternMoving::Update() {
    if (!bg) return;
    if (later && Time::frameCount() > startFrame_) {
        bg->sprite = std::move(later);
        bg->color = Color::white();
    }
    // The physics step, not the frame's length: the same distance every frame.
    float s = std::clamp(Time::fixedDeltaTime, 0.f, 1.f);
    bg->textureOffset = bg->textureOffset + axis * s;
}
