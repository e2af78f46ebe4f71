#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/base_panel.h"

namespace eng {
class Button;
class GameObject;
class Image;
}  // namespace eng
class ItemData;
class ItemUI;
namespace eng {
class Sprite;
class Text;
}  // namespace eng
enum class ItemType : int;
enum class ItemUnlockType : int;

// Offers an earned item: records it as earned, then claims it (free the first time, for an
// advertisement after that) and hands it to the gift popup.
class RewardPanel : public BasePanel {
public:
    eng::Button* claimBtn = nullptr;  // its last child is the advertisement mark
    eng::Button* noThanksBtn = nullptr;
    eng::Image* rewardIcon = nullptr;
    eng::Text* nameTxt = nullptr;
    eng::GameObject* title = nullptr;  // hidden for the first gift

    static constexpr float NO_THANKS_DELAY = 2;  // real seconds
    static constexpr float CLAIM_DELAY = 0.2f;   // real seconds

    using BasePanel::Show;
    // A collection cell's item; the claim ends with the cell tapped (worn).
    virtual void Show(ItemUI* itemUI);
    // A catalogue item; the claim leaves it owned, not worn.
    virtual void Show(const ItemData& itemData);
    // Plays the tap too: it is the no-thanks button's action and the end of every claim.
    void Hide() override;

    void OnCreate() override;

private:
    struct Offer {
        int id;
        std::string name;
        std::string displayName;
        ItemType type;
        ItemUnlockType unlockType;
        std::shared_ptr<eng::Sprite> icon;
    };
    void Present(const Offer& offer, std::function<void()> openGift);
    void Claim(std::function<void()> openGift);
    void FinishClaimLater(std::function<void()> openGift);

    uint64_t noThanksCall_ = 0;
};
