#pragma once
#include "platform/core/object_handle.h"
#include "platform/core/vector2.h"
#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class Button;

// The keys' and a pad's one model of the interface, whatever sends them (a window's keyboard, a
// pad, a browser's back gesture through Input::PressKey):
// - back (Escape, B): the topmost reachable button that takes the back key, else the game's onBack;
// - confirm (Enter, Space, A): the focused button, else the topmost reachable main button;
// - arrows (or a stick): a visible focus moves to the nearest reachable button that way;
// - pause (Start): the game's onPause, else a confirm.
// A button is reachable when a click at its centre would land on it (not under a popup's backdrop).
class KeyNavigation {
public:
    // What the game does with a back or a pause that no button took; true when it acted.
    std::function<bool()> onBack;
    std::function<bool()> onPause;

    // The keys pressed for this input frame; once per input frame, however often it is called.
    void Handle();
    // Whether a confirm would press a button now: a backend tells a menu's Space from a hold with it.
    bool CanConfirm() const;
    // The button with the visible focus, or nullptr when none shows.
    Button* Focused() const;
    // A pointer press hides the focus: the player went back to the mouse or a finger.
    void HideFocus() { focusShown_ = false; }
    // The focus ring, drawn over the interface.
    void Draw() const;

    void Back();
    bool Confirm();
    void Move(Vector2 direction);  // screen direction, y down

private:
    static std::vector<Button*> Reachable();
    static Button* TopmostWith(const std::vector<Button*>& reachable, bool Button::*flag);
    ObjectHandle focus_;
    bool focusShown_ = false;
    uint64_t handledFrame_ = 0;
};

}  // namespace eng
