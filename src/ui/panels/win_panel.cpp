/*
 * Runs the end of a won level, from the progress display to the payout. Showing the panel starts a
 * sequence that hides the buttons, animates the bar, presents items that are due and then pops the
 * buttons in. Both buttons end in the same payout, the bonus one by way of an advertisement from
 * level 2 on. The payout flies coins to the top bar, adds and saves the gold when one marked coin
 * lands, counts the number up and reloads the scene.
 */
#include "ui/panels/win_panel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/data_manager.h"
#include "foundation/sound_controller.h"
#include "gameplay/gameplay_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/object_handle.h"
#include "platform/core/random.h"
#include "platform/core/scene_manager.h"
#include "platform/core/sequence.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/ads_controller.h"
#include "ui/panels/reward_panel.h"
#include "ui/panels/topbar_panel.h"
#include "ui/panels/unlock_item_popup.h"
#include "ui/ui_controller.h"
#include "ui/ultils.h"

using namespace eng;


namespace {
// The amount text may sit on an object that is off while the buttons wait to pop in.
void SetAmount(Button* btn, int64_t amount) {
    if (!btn) return;
    if (Text* t = btn->gameObject()->GetComponentInChildren<Text>(true)) t->text = std::to_string(amount);
}

void SetActive(Button* btn, bool on) {
    if (btn) btn->gameObject()->SetActive(on);
}

void PresentReward(const ItemData& item) {
    if (RewardPanel* panel = UIController::Instance()->rewardPanel) panel->Show(item);
}

bool UnlockPopupShowing() {
    UnlockItemPopup* popup = UIController::Instance()->unlockItemPopup;
    return popup && popup->IsShowing();
}

// A panel that still exists but is hidden does not count as alive, so it takes no late reward.
bool Alive(const Weak<WinPanel>& self) {
    WinPanel* p = self.Get();
    return p && !p->gameObject()->destroyed() && p->IsShowing();
}
}  // namespace

void WinPanel::OnCreate() {
    if (claimBtn) claimBtn->onClick.AddListener([this] { OnBtnClaimClicked(); });
    if (claimBonusBtn) claimBonusBtn->onClick.AddListener([this] { OnBtnClaimBonusBtnClicked(); });
}

void WinPanel::Show() {
    BasePanel::Show();
    StartSequence(IProcessSkin());
    DataManager* dm = DataManager::Instance();
    const auto& rows = dm->windRewardDatas;
    int level = dm->CurLevel();
    // Levels past the table use its last row: with 3 rows, level 7 pays row 2. An empty table
    // leaves goldAmount as it was, and the check keeps size() - 1 from wrapping round.
    if (!rows.empty()) goldAmount = rows[std::clamp<size_t>(size_t(std::max(level, 0)), 0, rows.size() - 1)].gold;
    SetAmount(claimBtn, goldAmount);
    SetAmount(claimBonusBtn, int64_t(goldAmount) * BONUS_MULTIPLIER);
}

// Gives whole percents: 0.125 becomes "12 %" and 0.375 becomes "38 %".
std::string WinPanel::PercentText(float fill) {
    // Under the default rounding mode nearbyint sends halves to the even neighbour.
    double p = std::nearbyint(double(fill) * 100);
    return std::to_string(static_cast<long long>(p)) + " %";
}

Sequence WinPanel::IProcessSkin() {
    SetActive(claimBonusBtn, false);
    SetActive(claimBtn, false);
    if (processGo) processGo->SetActive(false);
    if (compteleIcon) Ultils::ShowBtn(compteleIcon->transform());
    co_await WaitSeconds(1.5);
    if (compteleIcon) Ultils::HideBtn(compteleIcon->transform(), nullptr);
    co_await WaitSeconds(0.5);

    if (processGo) processGo->SetActive(true);
    DataManager* dm = DataManager::Instance();
    if (const ItemData* next = dm->GetCurItemLevel()) {
        // Copied because the item is used again after many frames of waiting, when the pointer may
        // no longer hold.
        const ItemData item = *next;
        if (iconImg) {
            iconImg->sprite = nullptr;
            for (const auto& s : dm->itemsImg)
                if (s && s->name == item.name) {
                    iconImg->sprite = s;  // the first of that name, as every other look-up
                    break;
                }
            if (iconImg->sprite) iconImg->SetNativeSize();
        }
        const int level = dm->CurLevel();
        const int skin = dm->playerData.curLevelSkin;
        // Progress counts from curLevelSkin. At level 7 with curLevelSkin 5 and a count of 10,
        // reached is 2, before is 1 and span is 5, so the bar moves from 0.2 to 0.4. The count
        // must differ from curLevelSkin, or the span is zero.
        const float reached = float(level - skin);
        const float before = reached - 1;
        const float span = float(item.count - skin);
        float elapsed = 0;
        SoundController::Instance()->PlayOneShotClipByName(SoundController::FILL_BAR);
        while (elapsed < 1.5f) {
            co_await WaitEndOfFrame();
            // Time is clamped at 1, so the bar fills during the first second and holds for the
            // remaining half.
            if (processBar) processBar->SetFillAmount((before + (reached - before) * std::clamp(elapsed, 0.f, 1.f)) / span);
            if (processBar && processPercentTxt) processPercentTxt->text = PercentText(processBar->fillAmount());
            elapsed += Time::deltaTime();
        }
        if (processBar && processPercentTxt) processPercentTxt->text = PercentText(processBar->fillAmount());
        if (item.count == dm->CurLevel()) {
            // Moves the zero point of the next item's bar to this level.
            dm->playerData.curLevelSkin = dm->CurLevel();
            PresentReward(item);
            co_await WaitUntil([] { return !UnlockPopupShowing(); });
        }
    }

    if (GameplayController::Instance()->haveGiftItem) {
        // Candidates are shop items without a collection record; if there are none, no gift is
        // presented.
        std::vector<const ItemData*> shop;
        for (const ItemData& it : dm->itemDatas)
            if (it.unlocktype == ItemUnlockType::Shop && !dm->FindCollectionItem(it.id)) shop.push_back(&it);
        if (!shop.empty()) PresentReward(*shop[Random::Range(0, int(shop.size()))]);
    }

    const int level = dm->CurLevel();
    // Levels 0 and 1 offer only the bonus button, without its last child, because its click pays
    // there without an advertisement. The limit has to match the one in OnBtnClaimBonusBtnClicked.
    if (level < 2 && claimBonusBtn) {
        Transform* bonus = claimBonusBtn->transform();
        if (bonus->childCount() > 0) bonus->GetChild(bonus->childCount() - 1)->gameObject()->SetActive(false);
    }
    if (claimBonusBtn) Ultils::ShowBtn(claimBonusBtn->transform());
    if (level >= 2 && claimBtn) Ultils::ShowBtn(claimBtn->transform());
}

void WinPanel::OnBtnClaimClicked() {
    SoundController::Instance()->PlayOneShotClipByName(SoundController::CLAIM_COIN);
    ClaimGold(claimBtn, goldAmount);
}

void WinPanel::OnBtnClaimBonusBtnClicked() {
    SoundController::Instance()->PlayOneShotClipByName(SoundController::CLAIM_COIN);
    const int32_t amount = goldAmount * BONUS_MULTIPLIER;
    if (DataManager::Instance()->CurLevel() > 1) {
        // The panel may go while the advertisement runs, so the callback holds it weakly. paying_
        // is not set yet: an ordinary claim can still come first, and the late reward is then
        // turned away in ClaimGold.
        Weak<WinPanel> self(this);
        AdsController::Instance()->ShowRewarded(
            [self, amount] {
                // Too late once the panel went (a claim already reloading the scene).
                if (Alive(self)) self.Get()->ClaimGold(self.Get()->claimBonusBtn, amount);
            },
            nullptr);
        return;
    }
    ClaimGold(claimBonusBtn, amount);
}

void WinPanel::ClaimGold(Button* from, int32_t amount) {
    // Set before the coins start and cleared nowhere in this class, so a second press cannot pay
    // again.
    if (paying_) return;
    paying_ = true;
    if (claimBtn) claimBtn->SetInteractable(false);
    if (claimBonusBtn) claimBonusBtn->SetInteractable(false);
    UIController* ui = UIController::Instance();
    Text* goldTxt = ui->topbarPanel ? ui->topbarPanel->GetGoldTxt() : nullptr;
    Transform* des = goldTxt ? goldTxt->transform() : nullptr;
    Weak<Text> goldText(goldTxt);
    Weak<UIController> uiRef(ui);
    ui->SpawnGold(from ? from->transform() : nullptr, des, 1, 10, [uiRef, goldText, amount] {
        UIController* c = uiRef.Get();
        if (!c) return;
        DataManager* dm = DataManager::Instance();
        // The new total goes in before the effect starts, because the effect reads it as the
        // number to count to.
        dm->SetGold(dm->Gold() + amount);
        dm->SaveProgress();
        c->PlayChangeGoldEffect(goldText.Get(), [] {
            SoundController::Instance()->PlayBgMusicByName(SoundController::MENU, true);
            SceneManager::LoadScene("Gameplay");
        });
    });
}
