#pragma once
#include "ui/base_panel.h"

class Button;
class GameObject;
class Image;
class Sequence;
class Text;

// The second chance after a catch: five seconds to continue for a rewarded advertisement.
class FailPopup : public BasePanel {
public:
    static constexpr float CONTINUE_SECONDS = 5;
    static constexpr float CLOSE_BTN_AFTER = 2;

    Image* cdTimeImg = nullptr;  // the ring: share of the five seconds left
    Text* cdTimeTxt = nullptr;  // the whole seconds left, inside the ring
    Button* continueBtn = nullptr;
    Button* closeBtn = nullptr;  // its parent also holds continueBtn
    GameObject* failTitle = nullptr;

    void Show() override;
    void OnBtnContinueClicked();
    void OnBtnCloseClicked();

    void Awake() override;

private:
    Sequence CdTimeContinue();
    Sequence DelayClosePopup();
    void HideButtons();
    void ShowSecondsLeft(float t);
};
