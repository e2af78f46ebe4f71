/*
 * Show fills in the item's name, icon and day text, then starts a sequence that does the rest on
 * its own. It runs the bar up to full, swaps it for the item, hides the popup and passes the item
 * to the reward panel.
 */
#include "ui/panels/start_unlock_daily_popup.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/item_data.h"
#include "foundation/sound_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/sequence.h"
#include "platform/core/time.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/panels/reward_panel.h"
#include "ui/ui_controller.h"

using namespace eng;

std::string StartUnlockDailyPopup::DayText(int days, int count) {
    return std::to_string(days) + " / " + std::to_string(count) + " Day";
}

// For a count of 4 the bar starts at 3/4, and at t 0.5 it stands at 3.5/4, or 0.875.
float StartUnlockDailyPopup::Fill(int count, float t) {
    if (count <= 0) return 1;
    const float from = float(count - 1), to = float(count);
    return (from + (to - from) * std::clamp(t, 0.f, 1.f)) / to;
}

void StartUnlockDailyPopup::Show(const ItemData& itemData) {
    BasePanel::Show();
    if (process) process->SetActive(true);
    if (info) info->SetActive(false);
    DataManager* dm = DataManager::Instance();
    if (nameTxt) nameTxt->text = itemData.displayname;
    if (icon) {
        icon->sprite = nullptr;
        for (const auto& s : dm->itemsImg)
            if (s && s->name == itemData.name) {
                icon->sprite = s;
                break;
            }
        if (icon->sprite) icon->SetNativeSize();
    }
    if (progessTxt) progessTxt->text = DayText(dm->playerData.dayLoginCount, itemData.count);
    StartSequence(IProcess(itemData));
}

// Takes the item by value: the sequence goes on after Show has returned, when a reference might no
// longer be valid.
Sequence StartUnlockDailyPopup::IProcess(ItemData itemData) {
    const int c = itemData.count;
    float elapsed = 0;
    SoundController::Instance()->PlayOneShotClipByName(SoundController::FILL_BAR);
    while (elapsed < FILL_TIME) {
        co_await WaitEndOfFrame();
        // The elapsed seconds go in as t and Fill clamps them at 1, so the bar is full after one
        // second and rests there until FILL_TIME is over.
        if (processBar) processBar->SetFillAmount(Fill(c, elapsed));
        elapsed += Time::deltaTime();
    }
    if (progessTxt) progessTxt->text = DayText(c, c);
    co_await WaitSeconds(0.5);
    if (process) process->SetActive(false);
    if (info) info->SetActive(true);
    co_await WaitSeconds(1);
    BasePanel::Hide();
    if (RewardPanel* reward = UIController::Instance()->rewardPanel) reward->Show(itemData);
}
