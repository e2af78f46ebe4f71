#pragma once
#include <functional>
#include <string>
#include "foundation/shuffler.h"

namespace eng {
class Button;
class Transform;
}  // namespace eng

// Small interface helpers shared by every panel.
class Ultils {
public:
    static std::string FormatNum(int value);
    // Pop-in: on, grows from nothing past full size and settles.
    static void ShowBtn(eng::Transform* btn);
    // Pop-out: swells, shrinks to nothing, calls back, then goes off.
    static void HideBtn(eng::Transform* btn, std::function<void()> callBack);
    // Pulses an interactable button; a button that is not gets its pulse stopped.
    static void ReadyBtn(eng::Button* btn);
    static std::string GetUrlGameOnStore();

    template <class List>
    static void Shuffle(List& list) {
        Shuffler::Shuffle(list);
    }
};
