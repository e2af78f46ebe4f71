/*
 * Edits one line of UTF-8 text at its end and draws it with its caret. The field stores no focus
 * flag: UIInput holds the focused field, and isFocused compares against it. Insert and DeleteBack
 * work on whole code points, so the text is not cut inside a character.
 */
#include "platform/ui/input_field.h"
#include "platform/core/time.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_draw_state.h"
#include "platform/ui/ui_input.h"
#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Counts the bytes that do not continue a character (10xxxxxx): "é" is C3 A9 and counts as 1.
int CodePoints(const std::string& s) {
    int n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

bool InputField::isFocused() const { return UIInput::Focused() == this; }
void InputField::ActivateInputField() { UIInput::SetFocus(this); }
void InputField::DeactivateInputField() { UIInput::Unfocus(this); }

void InputField::Insert(const std::string& utf8) {
    std::string before = text;
    // One line: control characters (new lines, tabs) are dropped.
    for (size_t i = 0; i < utf8.size();) {
        unsigned char ch = utf8[i];
        // The lead byte gives the length: 0xE2 >> 4 is 0xE, so 3 bytes. A byte that fits no
        // pattern is taken as 1, so the loop always advances.
        size_t len = ch < 0x80 ? 1 : (ch >> 5) == 0x6 ? 2 : (ch >> 4) == 0xE ? 3 : (ch >> 3) == 0x1E ? 4 : 1;
        // A character cut off at the end of the input is dropped, not half appended.
        if (i + len > utf8.size()) break;
        if (ch < 0x20 || ch == 0x7F) {
            i += 1;
            continue;
        }
        // Checked before each character, so a long paste keeps the part that fits.
        if (characterLimit > 0 && CodePoints(text) >= characterLimit) break;
        text.append(utf8, i, len);
        i += len;
    }
    // Stays silent when all the input was dropped.
    if (text != before) onValueChanged.Invoke(text);
}

void InputField::DeleteBack() {
    if (text.empty()) return;
    // Walks back over continuation bytes to the lead byte, so "é" loses both its bytes at once.
    size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    text.erase(i);
    onValueChanged.Invoke(text);
}

void InputField::EndEdit() { onEndEdit.Invoke(text); }

void InputField::OnPointerDown(PointerEvent*) { UIInput::SetFocus(this); }

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::Draw(const UiDrawState& state) {
    if (!Graphics::available()) return;
    Rect screen = Canvas::CanvasToScreen(state.Apply(canvasRect()));
    const Sprite* bg = background ? background.get() : Sprite::White().get();
    Graphics::DrawSprite(bg, screen, color * state.tint);
    float px = fontSize * Canvas::ScaleFactor() * state.scale;
    float pad = px * 0.4f;
    Rect inner{screen.x + pad, screen.y, screen.width - 2 * pad, screen.height};
    bool empty = text.empty();
    if (!empty || !isFocused())
        Graphics::DrawText(empty ? placeholder : text, inner, px, (empty ? placeholderColor : textColor) * state.tint, 0, 1);
    // Real time, not game time; the caret shows for the first half of each second.
    if (isFocused() && std::fmod(Time::realtimeSinceStartup(), 1.0) < 0.5) {
        float w = empty ? 0 : Graphics::MeasureText(text, px).x;
        Graphics::FillRect({inner.x + w + 1, screen.y + screen.height / 2 - px / 2, std::max(1.f, px / 16), px},
                           textColor * state.tint);
    }
}

}  // namespace eng
