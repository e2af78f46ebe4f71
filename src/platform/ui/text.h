#pragma once
#include "platform/ui/graphic.h"
#include <string>

namespace eng {

// A label drawn with the game's font in the element's rectangle.
class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft, UpperCenter, UpperRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight
    };

    std::string text;
    float fontSize = 40;  // canvas units
    Alignment alignment = Alignment::MiddleCenter;
    bool bold = false;

    Text() { color = Color::black(); }
    void Draw(const UiDrawState& state) override;
};

}  // namespace eng
