#pragma once
#include "platform/core/vector2.h"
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
    // Drawn smaller when the text at `fontSize` would not fit its rectangle (a long number in a
    // round badge); never larger.
    bool shrinkToFit = false;

    Text() { color = Color::black(); }
    void Draw(const UiDrawState& state) override;
    void Prepare(const UiDrawState& state) override;
    // The font size the text is drawn at in a rectangle of `box` canvas units.
    float FittedSize(Vector2 box) const;

private:
    float DrawnSize(const UiDrawState& state) const;  // in screen pixels
};

}  // namespace eng
