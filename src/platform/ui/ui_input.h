#pragma once
#include <string>

namespace eng {

class InputField;

// Keyboard text for the interface: the backend feeds what the user types, and it goes to the
// focused input field (if any).
class UIInput {
public:
    static void FeedText(const std::string& utf8);
    static void Backspace();
    static void Enter();

    static InputField* Focused();
    static void SetFocus(InputField* field);  // nullptr ends editing
    static void Unfocus(InputField* field);   // if it has the focus
};

}  // namespace eng
