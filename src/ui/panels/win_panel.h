#pragma once
#include <cstdint>
#include <string>

#include "ui/base_panel.h"

class Button;
class GameObject;
class Image;
class Sequence;
class Text;

// The end of a won level: badge, progress towards the next level item, and the gold claims.
class WinPanel : public BasePanel {
public:
    static constexpr int BONUS_MULTIPLIER = 6;

    Button* claimBtn = nullptr;       // its first text shows goldAmount
    Button* claimBonusBtn = nullptr;  // its first text shows six times that; last child: the ad badge
    GameObject* processGo = nullptr;
    Image* processBar = nullptr;  // 0..1 towards the next level item
    Text* processPercentTxt = nullptr;
    Image* iconImg = nullptr;
    GameObject* compteleIcon = nullptr;
    int32_t goldAmount = 0;

    void Show() override;
    void OnBtnClaimClicked();
    void OnBtnClaimBonusBtnClicked();

    // "{0} %" of a fill already clamped to 0..1, halves to the even neighbour.
    static std::string PercentText(float fill);

    void Awake() override;

private:
    Sequence IProcessSkin();
    void ClaimGold(Button* from, int32_t amount);
    bool paying_ = false;  // one claim per win, however its advertisement ends
};
