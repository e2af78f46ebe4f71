/*
 * Sells a random item the player does not have yet for gold, and gives gold for a rewarded
 * advertisement once its wait is over. Show walks the cat in, and the end of the walk starts the
 * greeting. From there finished clips lead on: "start" frees the purchase button and "trade" makes
 * the purchase. While the store is open, a gold listener keeps price, amounts and button up to
 * date, and a sequence counts down the wait. Hide ends the walk, the listener and the countdown.
 */
#include "ui/panels/store_panel.h"

#include <algorithm>
#include <string>

#include "data/data_manager.h"
#include "data/item_data.h"
#include "data/shop_data.h"
#include "foundation/sound_controller.h"
#include "platform/anim/animation.h"
#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/track_entry.h"
#include "platform/core/device_clock.h"
#include "platform/core/game_object.h"
#include "platform/core/object_handle.h"
#include "platform/core/random.h"
#include "platform/core/rect_transform.h"
#include "platform/core/sequence.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/skeleton_graphic.h"
#include "platform/ui/text.h"
#include "services/ads_controller.h"
#include "ui/panels/home_screen_panel.h"
#include "ui/panels/unlock_item_popup.h"
#include "ui/ui_controller.h"
#include "ui/ultils.h"
#include "ui/widgets/notifi_btn.h"

using namespace eng;


namespace {
constexpr float CAT_SCALE = 1.4f;
// From -291 to 780 is 1071 units, so with linear easing over two seconds the cat covers about 535
// units a second.
constexpr float CAT_FROM_X = -291, CAT_Y = 500, CAT_TO_X = 780;
constexpr float CAT_RUN_SECONDS = 2;

void Play(const char* clip) { SoundController::Instance()->PlayOneShotClipByName(clip); }

// All clips share track 0, so a new one replaces the one that is playing. A missing or invalid
// figure is passed over.
void PlayAnim(SkeletonGraphic* g, const char* name, bool loop) {
    if (g && g->valid()) g->state().SetAnimation(0, name, loop);
}

void ShopMark(bool on) {
    UIController* ui = UIController::Instance();
    if (ui && ui->homeScreenPanel && ui->homeScreenPanel->shopBtn) ui->homeScreenPanel->shopBtn->SetNotifi(on);
}

void ShowGift(const ItemData& item) {
    if (UnlockItemPopup* popup = UIController::Instance()->unlockItemPopup) popup->Show(item);
}
}  // namespace

// A hundred seconds after the advertisement, WATCH_ADS_WAIT - 100 are left. The clamp turns a time
// long past into 0 and keeps a device clock that was set back from making the wait longer than
// WATCH_ADS_WAIT.
int64_t StorePanel::RemainingWait(int64_t timeCdWatchAds, int64_t now) {
    return std::clamp<int64_t>(timeCdWatchAds - now + WATCH_ADS_WAIT, 0, WATCH_ADS_WAIT);
}

// The number of purchases is the index of the price step: after two purchases the third row
// counts. Null once the rows are used up, which SoldOut takes as the end of the sale.
const ShopData* StorePanel::CurStep() {
    DataManager* dm = DataManager::Instance();
    int n = dm->playerData.buyShopCount;
    if (n < 0 || n >= static_cast<int>(dm->shopDatas.size())) return nullptr;
    return &dm->shopDatas[static_cast<size_t>(n)];
}

// Advertisements go on paying after the last step: the last row's amount stays in force. A
// negative count takes the first row, and an empty table gives 0.
int StorePanel::AdAmount() {
    if (const ShopData* step = CurStep()) return step->ad;
    const auto& rows = DataManager::Instance()->shopDatas;
    if (rows.empty()) return 0;
    return DataManager::Instance()->playerData.buyShopCount < 0 ? rows.front().ad : rows.back().ad;
}

// An entry in the collection rules an item out whatever its status, so a purchase cannot bring a
// duplicate. The pointers lead into itemDatas and hold only while that list is unchanged.
std::vector<const ItemData*> StorePanel::EligibleItems() {
    DataManager* dm = DataManager::Instance();
    std::vector<const ItemData*> out;
    for (const ItemData& item : dm->itemDatas)
        if (item.unlocktype == ItemUnlockType::Shop && !dm->FindCollectionItem(item.id)) out.push_back(&item);
    return out;
}

bool StorePanel::SoldOut() { return !CurStep() || EligibleItems().empty(); }

void StorePanel::OnCreate() {
    if (purchaseBtn) purchaseBtn->onClick.AddListener([this] { OnBtnPurchaseClicked(); });
    if (backBtn) backBtn->onClick.AddListener([this] { Hide(); });
    if (watchAdsBtn) watchAdsBtn->onClick.AddListener([this] { OnBtnWatchAdsClicked(); });
    if (anim && anim->valid())
        completeListener_ = anim->state().AddCompleteListener([this](const TrackEntry& e) { AnimationState_Complete(e); });
}

void StorePanel::OnDestroy() {
    // Covers a panel destroyed while still open; after Hide the token is already 0. HasInstance is
    // asked first because the data manager may be gone by then.
    if (goldToken_ && DataManager::HasInstance()) DataManager::Instance()->onGoldChange.Remove(goldToken_);
    goldToken_ = 0;
}

void StorePanel::Show() {
    BasePanel::Show();
    OnGoldChange();
    // Has to follow OnGoldChange, which may just have switched the button on.
    if (purchaseBtn) purchaseBtn->SetInteractable(false);  // not before the greeting
    DataManager* dm = DataManager::Instance();
    // The token keeps a second Show without a Hide in between from adding the listener twice.
    if (!goldToken_) goldToken_ = dm->onGoldChange.Add([this] { OnGoldChange(); }, gameObject()->handle());
    LaunchCountDown();

    if (character) {
        if (character->valid()) {
            character->skeleton().SetSkin(dm->playerData.PLAYER_SKIN);
            character->state().SetAnimation(0, "run", true);
        }
        auto* rt = static_cast<RectTransform*>(character->transform());
        // A store reopened mid-entrance starts the walk afresh rather than greeting early.
        Tweens::Kill(rt);
        rt->localScale = {CAT_SCALE, CAT_SCALE, CAT_SCALE};
        rt->anchoredPosition = {CAT_FROM_X, CAT_Y};
        Weak<StorePanel> self(this);
        Tweens::AnchorPosX(rt, CAT_TO_X, CAT_RUN_SECONDS)->SetEase(Ease::Linear)->OnComplete([self] {
            StorePanel* p = self.Get();
            if (!p) return;
            // "stand" keys only the body, head and tail; the legs would keep their last stride.
            if (p->character && p->character->valid()) p->character->skeleton().SetBonesToSetupPose();
            PlayAnim(p->character, "stand", true);
            PlayAnim(p->anim, "start", false);
        });
    }
    // Plays while the cat is on its way; AnimationState_Complete has no branch for it, so its end
    // starts nothing.
    PlayAnim(anim, "no start", false);
}

void StorePanel::Hide() {
    BasePanel::Hide();
    Play(SoundController::BTN_TAP);
    StopAllSequences();
    // The sequence behind this handle has just been stopped; left set, it would make
    // LaunchCountDown stop it again.
    countDown_ = {};
    // Without this the walk would finish in a closed store and play the greeting there.
    if (character) Tweens::Kill(character->transform());
    if (goldToken_ && DataManager::HasInstance()) DataManager::Instance()->onGoldChange.Remove(goldToken_);
    goldToken_ = 0;
}

void StorePanel::SetPurchasable() {
    if (purchaseBtn) purchaseBtn->SetInteractable(!SoldOut() && DataManager::Instance()->CheckHaveEnoughGoldToBuyShop());
}

void StorePanel::OnGoldChange() {
    SetPurchasable();
    const ShopData* step = CurStep();
    if (priceTxt) priceTxt->text = SoldOut() || !step ? SOLD_OUT : std::to_string(step->price);
    if (amountAdsTxt) amountAdsTxt->text = std::to_string(AdAmount());
    if (goldTxt) goldTxt->text = std::to_string(DataManager::Instance()->Gold());
}

// Clips are told apart by name. The looping "idle" completes on each round and falls through both
// branches.
void StorePanel::AnimationState_Complete(const TrackEntry& trackEntry) {
    const std::string& name = trackEntry.animation().name;
    if (name == "start") {
        PlayAnim(anim, "idle", true);
        SetPurchasable();
    } else if (name == "trade") {
        ResolveBuy();
        PlayAnim(anim, "idle", true);
    }
}

// The purchase itself waits for the end of the "trade" clip, and the button is off until then so
// that one trade buys one item.
void StorePanel::OnBtnPurchaseClicked() {
    Play(SoundController::BTN_TAP);
    PlayAnim(anim, "trade", false);
    if (purchaseBtn) purchaseBtn->SetInteractable(false);
    // Without the figure there is no trade to wait for.
    if (!anim || !anim->valid()) {
        ResolveBuy();
        // ResolveBuy may return without a purchase, so price and button are drawn again in either
        // case.
        OnGoldChange();
    }
}

void StorePanel::ResolveBuy() {
    Play(SoundController::UNLOCK_CASE);
    DataManager* dm = DataManager::Instance();
    std::vector<const ItemData*> eligible = EligibleItems();
    const ShopData* step = CurStep();
    // Checked again here: gold is only taken together with an item, and never below zero.
    if (eligible.empty() || !step || dm->Gold() < step->price) return;
    const ItemData item = *eligible[static_cast<size_t>(Random::Range(0, static_cast<int>(eligible.size())))];
    // Read before buyShopCount goes up, after which CurStep points at the next row.
    const int price = step->price;
    SaveDataItem entry;
    entry.SetData(item.id, item.name, item.displayname, SaveDataItem::ItemStatus::HasClaim, item.type, item.unlocktype);
    // Entered as HasClaim, so the item is owned at once and EligibleItems leaves it out from here
    // on.
    dm->playerData.collections.push_back(entry);
    ShowGift(item);
    // Raised before the gold is set, so that a redraw on the gold change shows the next step's
    // price.
    dm->playerData.buyShopCount += 1;
    dm->SetGold(dm->Gold() - price);
    // Comes last, when item, count and gold have all been changed, so a save cannot hold one
    // without the others.
    dm->SaveProgress();
}

void StorePanel::OnBtnWatchAdsClicked() {
    Weak<StorePanel> self(this);
    AdsController::Instance()->ShowRewarded(
        [self] {
            StorePanel* p = self.Get();
            if (!p || p->gameObject()->destroyed()) return;
            if (UIController* ui = UIController::Instance())
                ui->SpawnGold(p->watchAdsBtn ? p->watchAdsBtn->transform() : p->transform(),
                              p->goldTxt ? p->goldTxt->transform() : p->transform(), 1, 10, [self] {
                                  // The gold is paid even if the panel has gone in the meantime;
                                  // only the counter's effect needs the panel.
                                  DataManager* dm = DataManager::Instance();
                                  dm->SetGold(dm->Gold() + AdAmount());
                                  dm->SaveProgress();
                                  StorePanel* panel = self.Get();
                                  if (panel && panel->goldTxt)
                                      UIController::Instance()->PlayChangeGoldEffect(panel->goldTxt, nullptr);
                              });
            Play(SoundController::CLAIM_COIN);
            // Has to be set before the countdown is launched, which works out its wait from this
            // time.
            DataManager::Instance()->playerData.timeCdWatchAds = DeviceClock::UnixSeconds();
            // A closed store works the wait out from the clock when it opens again.
            if (p->IsShowing()) p->LaunchCountDown();
        },
        nullptr);
}

void StorePanel::LaunchCountDown() {
    // Two countdowns at once would both write the time text and switch the button, so the old one
    // is stopped first.
    if (countDown_) StopSequence(countDown_);
    countDown_ = StartSequence(CdBtnWatchAds());
}

// Puts the button and both marks into the waiting state first, then counts. If the wait is already
// over, the first pass of the loop frees the button without pausing.
Sequence StorePanel::CdBtnWatchAds() {
    const ShopData* step = CurStep();
    if (priceTxt) priceTxt->text = SoldOut() || !step ? SOLD_OUT : std::to_string(step->price);
    if (amountAdsTxt) amountAdsTxt->text = std::to_string(AdAmount());
    if (watchAdsBtn) {
        watchAdsBtn->SetInteractable(false);
        watchAdsBtn->SetNotifi(false);
    }
    ShopMark(false);
    if (cdTxt) cdTxt->gameObject()->SetActive(true);
    Ultils::ReadyBtn(watchAdsBtn);
    // The clock is read once here; after that each one-second pause takes one off.
    int64_t remaining = RemainingWait(DataManager::Instance()->playerData.timeCdWatchAds, DeviceClock::UnixSeconds());
    while (true) {
        if (remaining <= 0) {
            if (cdTxt) cdTxt->gameObject()->SetActive(false);
            if (watchAdsBtn) watchAdsBtn->SetInteractable(true);
            Ultils::ReadyBtn(watchAdsBtn);
            ShopMark(true);
            if (watchAdsBtn) watchAdsBtn->SetNotifi(true);
            break;
        }
        // With 125 seconds left the minutes are 2 and the seconds 5, each formatted on its own.
        if (cdTxt)
            cdTxt->text = Ultils::FormatNum(static_cast<int>(remaining / 60)) + " : " +
                          Ultils::FormatNum(static_cast<int>(remaining % 60));
        co_await WaitSeconds(1);
        remaining -= 1;
    }
    countDown_ = {};
}
