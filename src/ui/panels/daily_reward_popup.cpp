/*
 * Lists the login-day items and lets the player claim the earned ones by watching an
 * advertisement. The first Show builds a row per item, later ones only reapply each row's state
 * from the login-day count and the saved collection entry. A tap goes through OnRowClicked, which
 * checks the entry, shows the advertisement and, on completion, records and saves the claim before
 * touching the row. Rows and items are matched by index, so both must keep the order DailyItems
 * gives.
 */
#include "ui/panels/daily_reward_popup.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "data/data_manager.h"
#include "data/item_data.h"
#include "foundation/sound_controller.h"
#include "platform/core/engine_assert.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/object_handle.h"
#include "platform/core/rect_transform.h"
#include "platform/core/template.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/ads_controller.h"
#include "ui/panels/home_screen_panel.h"
#include "ui/ui_controller.h"
#include "ui/widgets/daily_reward.h"

using namespace eng;

namespace {
using Status = SaveDataItem::ItemStatus;

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string DayText(int d, int c) { return std::to_string(d) + " / " + std::to_string(c) + " Day"; }

void SetActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// The progress bar and its surroundings are switched as one through the fill image's parent; null
// when there is no image or parent.
GameObject* ProgressGroup(const DailyReward& row) {
    if (!row.processImg) return nullptr;
    Transform* parent = row.processImg->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

void ShowClaimed(DailyReward& row) {
    if (row.btn) row.btn->SetInteractable(false);
    SetActive(row.checkedIcon, true);
    SetActive(row.adsIcon, false);
}

// Brings the descriptive fields of a saved entry in line with the catalogue. The status is left
// alone, since that is the player's progress.
void RefreshFromCatalogue(SaveDataItem& entry, const ItemData& item) {
    entry.name = item.name;
    entry.displayName = item.displayname;
    entry.type = item.type;
    entry.unlockType = item.unlocktype;
}
}  // namespace

void DailyRewardPopup::OnCreate() {
    if (confirmBtn) confirmBtn->onClick.AddListener([this] { Hide(); });
}

std::vector<const ItemData*> DailyRewardPopup::DailyItems() {
    std::vector<const ItemData*> items;
    // The pointers lead into the data manager's own list, so they hold only while that list is not
    // changed.
    for (const ItemData& d : DataManager::Instance()->itemDatas)
        if (d.unlocktype == ItemUnlockType::DailyLogin) items.push_back(&d);
    std::stable_sort(items.begin(), items.end(), [](const ItemData* a, const ItemData* b) { return a->count < b->count; });
    return items;
}

void DailyRewardPopup::Show() {
    BasePanel::Show();
    std::vector<const ItemData*> items = DailyItems();
    if (isFirstTimeInit) {
        BuildRows(items);
        return;
    }
    // The catalogue does not change while the scene lives, so row i is still item i.
    for (size_t i = 0; i < items.size() && i < dailyRewards.size(); ++i) ApplyState(*dailyRewards[i], *items[i]);
}

void DailyRewardPopup::BuildRows(const std::vector<const ItemData*>& items) {
    DataManager* dm = DataManager::Instance();
    // Without a template or a parent no row is built, yet the first-time flag below is still
    // cleared.
    for (size_t i = 0; i < items.size() && rewardPrefab && rewardParent; ++i) {
        const ItemData& item = *items[i];
        GameObject* go = Object::Instantiate(rewardPrefab, rewardParent);
        auto* row = go ? go->GetComponent<DailyReward>() : nullptr;
        ENG_ASSERT(row, "the template " + rewardPrefab->name() + " makes no DailyReward");
        if (!row) continue;
        // Rows go downwards from the top, so y is negative: row 0 sits at 0, row 2 at -400.
        if (auto* rt = dynamic_cast<RectTransform*>(go->transform()))
            rt->anchoredPosition = {rt->anchoredPosition.x, -ROW_HEIGHT * static_cast<float>(i)};
        dailyRewards.push_back(row);
        // Both icons start off because ApplyState leaves them as they are for an item that is due
        // but has no saved entry.
        SetActive(row->checkedIcon, false);
        SetActive(row->adsIcon, false);
        if (row->rewardImg) {
            row->rewardImg->sprite = nullptr;
            // The picture is the first loaded sprite that bears the item's name. Native size is
            // applied only when one was found.
            for (const auto& s : dm->itemsImg)
                if (s && s->name == item.name) {
                    row->rewardImg->sprite = s;
                    break;
                }
            if (row->rewardImg->sprite) row->rewardImg->SetNativeSize();
        }
        if (row->itemNameTxt) row->itemNameTxt->text = Upper(item.displayname);
        // Bound once; the tap looks the state up itself, so a row that is not earned does nothing.
        const int id = item.id;
        if (row->btn) row->btn->onClick.AddListener([this, id] { OnRowClicked(id); });
        ApplyState(*row, item);
    }
    // The scrolled content is made as tall as its rows: five rows give 1000.
    if (auto* content = dynamic_cast<RectTransform*>(rewardParent))
        content->sizeDelta = {content->sizeDelta.x, ROW_HEIGHT * static_cast<float>(dailyRewards.size())};
    isFirstTimeInit = false;
}

void DailyRewardPopup::ApplyState(DailyReward& row, const ItemData& item) {
    DataManager* dm = DataManager::Instance();
    const int d = dm->playerData.dayLoginCount;
    const int c = item.count;
    // Not due yet: the row shows progress and cannot be pressed. With 3 login days of 7 the bar
    // fills to about 0.43 and the text reads "3 / 7 Day"; a count of zero or less leaves the bar
    // empty.
    if (d < c) {
        SetActive(ProgressGroup(row), true);
        if (row.processImg) row.processImg->SetFillAmount(d <= 0 ? 0.f : static_cast<float>(d) / static_cast<float>(c));
        if (row.dayTxt) row.dayTxt->text = DayText(d, c);
        if (row.itemNameTxt) row.itemNameTxt->text = Upper(item.displayname);
        if (row.btn) row.btn->SetInteractable(false);
        SetActive(row.adsIcon, false);
        SetActive(row.checkedIcon, false);
        return;
    }
    SetActive(ProgressGroup(row), false);
    SaveDataItem* entry = dm->FindCollectionItem(item.id);
    if (!entry) return;  // due but not recorded yet: no claim on offer
    // Earned but unclaimed: the button works and the advertisement icon shows the price. Claimed
    // and used items both take the checked look instead.
    if (entry->status == Status::HasUnlocked) {
        if (row.btn) row.btn->SetInteractable(true);
        SetActive(row.adsIcon, true);
        SetActive(row.checkedIcon, false);
        RefreshFromCatalogue(*entry, item);
    } else if (entry->status == Status::HasClaim || entry->status == Status::HasUsed) {
        ShowClaimed(row);
    }
}

void DailyRewardPopup::OnRowClicked(int itemId) {
    DataManager* dm = DataManager::Instance();
    SaveDataItem* entry = dm->FindCollectionItem(itemId);
    if (!entry || entry->status != Status::HasUnlocked) return;
    // The advertisement may finish after the popup has gone, so the callback holds a weak handle
    // and the item's id, not this object or the entry pointer.
    Weak<DailyRewardPopup> self(this);
    AdsController::Instance()->ShowRewarded(
        [self, itemId] {
            // The player watched it, so the claim stands even if the list has gone meanwhile.
            DataManager* data = DataManager::Instance();
            // The entry is looked up afresh, because the one found before the advertisement may
            // have moved or changed since.
            SaveDataItem* e = data->FindCollectionItem(itemId);
            if (!e || e->status != Status::HasUnlocked) return;  // already claimed: once only
            SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
            for (const ItemData& item : data->itemDatas)
                if (item.id == itemId) RefreshFromCatalogue(*e, item);
            e->status = Status::HasClaim;
            // Saved before the popup is checked, so a missing popup costs the player nothing.
            data->SaveProgress();
            DailyRewardPopup* popup = self.Get();
            if (!popup || popup->gameObject()->destroyed()) return;
            // The row is found again by the item's position in the sorted list, the same order the
            // rows were built in.
            std::vector<const ItemData*> items = DailyItems();
            for (size_t i = 0; i < items.size() && i < popup->dailyRewards.size(); ++i)
                if (items[i]->id == itemId) ShowClaimed(*popup->dailyRewards[i]);
        },
        nullptr);
}

void DailyRewardPopup::Hide() {
    BasePanel::Hide();
    SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
    // A claim may have used up the last waiting reward, so the home screen's mark is worked out
    // again on closing.
    UIController* ui = UIController::Instance();
    if (ui && ui->homeScreenPanel) ui->homeScreenPanel->SetNotifiDailyBtn();
}
