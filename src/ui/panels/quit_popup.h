#pragma once
#include "ui/base_panel.h"

namespace eng { class Button; }

// "Quit?" over the home screen: the back key there asks before the game closes.
class QuitPopup : public BasePanel {
public:
    eng::Button* quitBtn = nullptr;  // the main button: Enter after Escape quits
    eng::Button* stayBtn = nullptr;  // the back key again closes the question

    void OnCreate() override;
};
