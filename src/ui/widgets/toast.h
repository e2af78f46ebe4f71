#pragma once
#include <string>

#include "platform/core/behaviour.h"

namespace eng {
class Graphic;
class Text;
}  // namespace eng

// A short message over everything, gone by itself after a moment; it never takes a press.
class Toast : public eng::Behaviour {
public:
    static constexpr float SHOW_SECONDS = 2.2f;  // real time: an advertisement's pause must not hold it
    static constexpr float FADE_SECONDS = 0.3f;

    eng::Text* label = nullptr;          // editor-set
    eng::Graphic* background = nullptr;  // editor-set: faded with the label

    // Shows `text` (again from the start when it is showing already).
    void Show(const std::string& text);
    bool IsShowing() const;
    void Update() override;

private:
    void SetAlpha(float a);
    float left_ = 0;
};
