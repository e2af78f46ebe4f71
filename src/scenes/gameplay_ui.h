#pragma once

namespace eng { class Canvas; }
class Toast;
namespace eng { class Transform; }
class UIController;

// The interface half of the "Gameplay" scene: the canvas with the UI controller, the home screen,
// the top bar, the start badge, the hidden level shortcut and the gold icon template.
class GameplayUi {
public:
    // Call while building the scene (inside its construction); returns the controller, which
    // sits on the canvas object "Canvas".
    static UIController* Build();
    static constexpr const char* GOLD_TEMPLATE = "UI/GoldIcon";
    // The short message over everything ("No video right now, ..."), as the last child of `canvas`.
    static Toast* BuildToast(eng::Transform* canvas);
};
