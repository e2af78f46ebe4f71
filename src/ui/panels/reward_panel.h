#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/base_panel.h"

class Button;
class GameObject;
class Image;
class ItemData;
class ItemUI;
class Sprite;
class Text;
enum class ItemType : int;
enum class ItemUnlockType : int;

// Offers an earned item: records it as earned, then claims it (free the first time, for an
// advertisement after that) and hands it to the gift popup.
class RewardPanel : public BasePanel {
public:
    Button* claimBtn = nullptr;  // its last child is the advertisement mark
    Button* noThanksBtn = nullptr;
    Image* rewardIcon = nullptr;
    Text* nameTxt = nullptr;
    GameObject* title = nullptr;  // hidden for the first gift

    static constexpr float NO_THANKS_DELAY = 2;  // real seconds
    static constexpr float CLAIM_DELAY = 0.2f;   // real seconds

    using BasePanel::Show;
    // A collection cell's item; the claim ends with the cell tapped (worn).
    virtual void Show(ItemUI* itemUI);
    // A catalogue item; the claim leaves it owned, not worn.
    virtual void Show(const ItemData& itemData);
    // Plays the tap too: it is the no-thanks button's action and the end of every claim.
    void Hide() override;

    void Awake() override;

private:
    struct Offer {
        int id;
        std::string name;
        std::string displayName;
        ItemType type;
        ItemUnlockType unlockType;
        std::shared_ptr<Sprite> icon;
    };
    void Present(const Offer& offer, std::function<void()> openGift);
    void Claim(std::function<void()> openGift);
    void FinishClaimLater(std::function<void()> openGift);

    uint64_t noThanksCall_ = 0;
};
