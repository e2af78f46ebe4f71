#pragma once
#include "ui/base_panel.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Sequence;
class Text;
}  // namespace eng

// The second chance after a catch: five seconds to continue for a rewarded advertisement.
class FailPopup : public BasePanel {
public:
    static constexpr float CONTINUE_SECONDS = 5;
    static constexpr float CLOSE_BTN_AFTER = 2;

    eng::Image* cdTimeImg = nullptr;  // the ring: share of the five seconds left
    eng::Text* cdTimeTxt = nullptr;  // the whole seconds left, inside the ring
    eng::Button* continueBtn = nullptr;
    eng::Button* closeBtn = nullptr;  // its parent also holds continueBtn
    eng::GameObject* failTitle = nullptr;

    void Show() override;
    void OnBtnContinueClicked();
    void OnBtnCloseClicked();

    void OnCreate() override;

private:
    eng::Sequence CdTimeContinue();
    eng::Sequence DelayClosePopup();
    void HideButtons();
    void ShowSecondsLeft(float t);
};
