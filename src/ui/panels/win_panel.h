#pragma once
#include <cstdint>
#include <string>

#include "ui/base_panel.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Sequence;
class Text;
}  // namespace eng

// The end of a won level: badge, progress towards the next level item, and the gold claims.
class WinPanel : public BasePanel {
public:
    static constexpr int BONUS_MULTIPLIER = 6;

    eng::Button* claimBtn = nullptr;       // its first text shows goldAmount
    eng::Button* claimBonusBtn = nullptr;  // its first text shows six times that; last child: the ad badge
    eng::GameObject* processGo = nullptr;
    eng::Image* processBar = nullptr;  // 0..1 towards the next level item
    eng::Text* processPercentTxt = nullptr;
    eng::Image* iconImg = nullptr;
    eng::GameObject* compteleIcon = nullptr;
    int32_t goldAmount = 0;

    void Show() override;
    void OnBtnClaimClicked();
    void OnBtnClaimBonusBtnClicked();

    // "{0} %" of a fill already clamped to 0..1, halves to the even neighbour.
    static std::string PercentText(float fill);

    void OnCreate() override;

private:
    eng::Sequence IProcessSkin();
    void ClaimGold(eng::Button* from, int32_t amount);
    bool paying_ = false;  // one claim per win, however its advertisement ends
};
