/*
 * Records an item as claimed and plays a timed gift opening for it. Both entry points show the
 * panel and start a sequence that marks the item, pulses the closed gift, swaps it for the icon
 * and name after a wait, and hides the panel after another. The one started from a cell also taps
 * that cell before closing.
 */
#include "ui/panels/unlock_item_popup.h"

#include "data/data_manager.h"
#include "data/item_data.h"
#include "data/save_data_item.h"
#include "foundation/sound_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/object_handle.h"
#include "platform/core/sequence.h"
#include "platform/core/transform.h"
#include "platform/render/sprite.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/tween.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/particle_burst.h"
#include "platform/ui/text.h"
#include "ui/panels/home_screen_panel.h"
#include "ui/ui_controller.h"
#include "ui/widgets/item_ui.h"

using namespace eng;

namespace {
using Status = SaveDataItem::ItemStatus;
}

void UnlockItemPopup::Show(ItemUI* itemUI) {
    if (!itemUI) return;
    BasePanel::Show();
    StartSequence(OnShow(itemUI));
}

void UnlockItemPopup::Show(const ItemData& data) {
    BasePanel::Show();
    StartSequence(OnShow(data));
}

void UnlockItemPopup::MarkClaimed(const ItemData& data) {
    DataManager* dm = DataManager::Instance();
    dm->SaveProgress();
    if (SaveDataItem* e = dm->FindCollectionItem(data.id)) {
        // Relies on the order of the status values: a record already at or past HasClaim stays as
        // it is.
        if (e->status < Status::HasClaim) e->status = Status::HasClaim;
    } else {
        SaveDataItem entry;
        entry.SetData(data.id, data.name, data.displayname, Status::HasClaim, data.type, data.unlocktype);
        dm->playerData.collections.push_back(entry);
    }
    // A login-day item claimed here is no longer waiting in the daily list: its mark goes now.
    UIController* ui = UIController::Instance();
    if (ui && ui->homeScreenPanel) ui->homeScreenPanel->SetNotifiDailyBtn();
}

void UnlockItemPopup::OpenGift() {
    if (iconGo) iconGo->SetActive(false);
    if (giftGo) {
        giftGo->SetActive(true);
        Transform* t = giftGo->transform();
        // The pulse loops without end, so a leftover one is killed before the scale is reset;
        // otherwise it would go on driving the scale.
        Tweens::Kill(t);
        t->localScale = {1, 1, 1};
        // A quarter second each way makes a full pulse of half a second, about six within
        // OPEN_TIME.
        Tweens::Scale(t, 1.12f, 0.25f)->SetLoops(-1, LoopType::Yoyo);
    }
    if (vfxOpenGift) vfxOpenGift->Play();
}

void UnlockItemPopup::Reveal(const std::string& name, const std::string& displayName) {
    if (giftGo) {
        Tweens::Kill(giftGo->transform());
        giftGo->SetActive(false);
    }
    if (vfxOpenGift) vfxOpenGift->Play();
    if (iconGo) iconGo->SetActive(true);
    if (itemIcon) {
        // Cleared first, so a name without a sprite does not leave the previous item's picture on
        // show.
        itemIcon->sprite = nullptr;
        for (const auto& s : DataManager::Instance()->itemsImg)
            if (s && s->name == name) {
                itemIcon->sprite = s;
                break;
            }
        if (itemIcon->sprite) itemIcon->SetNativeSize();
    }
    if (nameItemTxt) nameItemTxt->text = displayName;
}

Sequence UnlockItemPopup::OnShow(ItemUI* itemUI) {
    // The cell may be destroyed during the waits, so it is held weakly and its names are copied up
    // front. The reveal then works without it, and only the final tap is dropped.
    Weak<ItemUI> cell(itemUI);
    MarkClaimed(itemUI->data);
    const std::string name = itemUI->gameObject()->name;
    const std::string displayName = itemUI->displayName;
    OpenGift();
    co_await WaitSeconds(OPEN_TIME);
    SoundController::Instance()->PlayOneShotClipByName(SoundController::GET_ITEM);
    Reveal(name, displayName);
    co_await WaitSeconds(REVEAL_TIME);
    if (ItemUI* c = cell.Get()) c->OnBtnItemClicked();
    BasePanel::Hide();
}

// Takes the item by value because the caller's reference need not outlive the first wait.
Sequence UnlockItemPopup::OnShow(ItemData data) {
    MarkClaimed(data);
    OpenGift();
    co_await WaitSeconds(OPEN_TIME);
    Reveal(data.name, data.displayname);
    co_await WaitSeconds(REVEAL_TIME);
    BasePanel::Hide();
}
