#pragma once
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_down_handler.h"
#include "platform/ui/ui_event.h"
#include <memory>
#include <string>

namespace eng {

class Sprite;

// A one-line text box: a press focuses it, typed text goes in at the end, Enter or a press
// elsewhere ends editing. Draws its background, the text (or the placeholder while empty) and
// a blinking caret while focused.
class InputField : public Graphic, public PointerDownHandler {
public:
    std::string text;
    std::string placeholder;
    std::shared_ptr<Sprite> background;  // plain `color` when none
    Color textColor = Color::black();
    Color placeholderColor{0.5f, 0.5f, 0.5f, 1};
    float fontSize = 40;     // canvas units
    int characterLimit = 0;  // 0: no limit, in characters
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    bool isFocused() const;
    void ActivateInputField();    // focus from code
    void DeactivateInputField();

    // Called through UIInput.
    void Insert(const std::string& utf8);
    void DeleteBack();
    void EndEdit();

    void OnPointerDown(PointerEvent* eventData) override;
    void OnDisable() override;
    void Draw(const UiDrawState& state) override;
};

}  // namespace eng
