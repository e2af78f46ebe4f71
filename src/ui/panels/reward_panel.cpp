/*
 * Both Show overloads reduce their item to an Offer and a callback that opens the gift popup, and
 * Present does the rest: it dresses the panel, records the item as unlocked and rewires the claim
 * button. Claim goes straight on for the first gift and through a rewarded advertisement after
 * that. Both routes meet in FinishClaimLater, which waits briefly, opens the gift and hides the
 * panel. The item is recorded when the offer appears, so declining still leaves it unlocked.
 */
#include "ui/panels/reward_panel.h"

#include "data/data_manager.h"
#include "data/item_data.h"
#include "data/save_data_item.h"
#include "foundation/sound_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/object_handle.h"
#include "platform/core/transform.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/ads_controller.h"
#include "ui/panels/unlock_item_popup.h"
#include "ui/ui_controller.h"
#include "ui/ultils.h"
#include "ui/widgets/item_ui.h"

using namespace eng;

namespace {
using Status = SaveDataItem::ItemStatus;

// Matches by the item's name; without a match the offer carries a null icon, and Present then
// leaves the image's size alone.
std::shared_ptr<Sprite> IconOf(const std::string& name) {
    for (const auto& s : DataManager::Instance()->itemsImg)
        if (s && s->name == name) return s;
    return nullptr;
}

// The mark is found by position, so it has to stay the last child of the claim button or another
// child is switched in its place. A button without children gives null.
GameObject* AdMark(Button* claim) {
    if (!claim) return nullptr;
    Transform* t = claim->transform();
    return t->childCount() > 0 ? t->GetChild(t->childCount() - 1)->gameObject() : nullptr;
}
}  // namespace

void RewardPanel::OnCreate() {
    if (noThanksBtn) noThanksBtn->onClick.AddListener([this] { Hide(); });
}

void RewardPanel::Hide() {
    BasePanel::Hide();
    SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
}

void RewardPanel::Show(ItemUI* itemUI) {
    if (!itemUI) return;
    // The callback may run long after this call, behind an advertisement, so the cell is held
    // weakly; if it is gone by then, the claim ends without a gift popup.
    Weak<ItemUI> cell(itemUI);
    Offer offer{itemUI->id,   itemUI->gameObject()->name, itemUI->displayName, itemUI->type, itemUI->unlockType,
                itemUI->icon ? itemUI->icon->sprite : nullptr};
    Present(offer, [cell] {
        UnlockItemPopup* popup = UIController::Instance()->unlockItemPopup;
        if (ItemUI* c = cell.Get(); popup && c) popup->Show(c);
    });
}

void RewardPanel::Show(const ItemData& itemData) {
    Offer offer{itemData.id,   itemData.name,       itemData.displayname,
                itemData.type, itemData.unlocktype, IconOf(itemData.name)};
    // Copied because the callback outlives the caller's reference.
    ItemData item = itemData;
    Present(offer, [item] {
        if (UnlockItemPopup* popup = UIController::Instance()->unlockItemPopup) popup->Show(item);
    });
}

void RewardPanel::Present(const Offer& offer, std::function<void()> openGift) {
    BasePanel::Show();
    DataManager* dm = DataManager::Instance();
    const bool firstGift = dm->playerData.isFirstTimeOpenGift;
    if (noThanksBtn) noThanksBtn->gameObject()->SetActive(false);
    if (claimBtn) claimBtn->SetInteractable(true);
    if (GameObject* mark = AdMark(claimBtn)) mark->SetActive(!firstGift);
    if (rewardIcon) {
        rewardIcon->sprite = offer.icon;
        if (offer.icon) rewardIcon->SetNativeSize();
    }
    if (nameTxt) nameTxt->text = offer.displayName;

    // An earlier offer's pending no-thanks must not show up on this one.
    Tweens::KillTween(noThanksCall_);
    noThanksCall_ = 0;
    // The first gift leaves the no-thanks button hidden; later offers bring it in after
    // NO_THANKS_DELAY.
    if (firstGift) {
        if (title) title->SetActive(false);
    } else if (noThanksBtn) {
        Weak<Button> later(noThanksBtn);
        noThanksCall_ = Tweens::DelayedCall(
                            NO_THANKS_DELAY,
                            [later] {
                                if (Button* b = later.Get()) Ultils::ShowBtn(b->transform());
                            },
                            true, this)
                            ->id();
    }

    // Earned, but never taken back from owned or worn.
    if (SaveDataItem* entry = dm->FindCollectionItem(offer.id)) {
        // Relies on the declaration order of ItemStatus: only values below HasUnlocked are raised.
        if (entry->status < Status::HasUnlocked) entry->status = Status::HasUnlocked;
    } else {
        SaveDataItem e;
        e.SetData(offer.id, offer.name, offer.displayName, Status::HasUnlocked, offer.type, offer.unlockType);
        dm->playerData.collections.push_back(e);
    }

    if (claimBtn) {
        // The same button serves one offer after another; without this, one tap would also run the
        // claims of earlier offers.
        claimBtn->onClick.RemoveAllListeners();
        claimBtn->onClick.AddListener([this, openGift = std::move(openGift)] { Claim(openGift); });
    }
}

void RewardPanel::Claim(std::function<void()> openGift) {
    DataManager* dm = DataManager::Instance();
    if (dm->playerData.isFirstTimeOpenGift) {
        // Cleared at the claim, not at the offer, so a first gift that was shown but not claimed
        // stays free the next time.
        dm->playerData.isFirstTimeOpenGift = false;
        FinishClaimLater(std::move(openGift));
        return;
    }
    Weak<RewardPanel> self(this);
    AdsController::Instance()->ShowRewarded(
        [self, openGift] {
            // An advertisement that ends after the panel went claims nothing.
            RewardPanel* p = self.Get();
            if (p && !p->gameObject()->destroyed() && p->IsShowing()) p->FinishClaimLater(openGift);
        },
        nullptr);
}

void RewardPanel::FinishClaimLater(std::function<void()> openGift) {
    // Locked for the length of the delay so that a second tap cannot open the gift twice; Present
    // unlocks it for the next offer.
    if (claimBtn) claimBtn->SetInteractable(false);
    Weak<RewardPanel> self(this);
    Tweens::DelayedCall(
        CLAIM_DELAY,
        [self, openGift = std::move(openGift)] {
            RewardPanel* p = self.Get();
            if (!p) return;
            SoundController::Instance()->PlayOneShotClipByName(SoundController::UNLOCK_CASE);
            openGift();
            p->Hide();
        },
        true, this);
}
