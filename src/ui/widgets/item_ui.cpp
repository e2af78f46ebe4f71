/*
 * Fills a collection cell from its item and turns a tap into the step that the item's saved status
 * allows. SetData has to run before taps, since it stores the id by which saveData finds the
 * record. Locked and newly earned items only lead to another view; owned ones are selected and put
 * on the player or the enemy.
 */
#include "ui/widgets/item_ui.h"

#include "data/data_manager.h"
#include "foundation/sound_controller.h"
#include "gameplay/enermy.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/player_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui/panels/reward_panel.h"
#include "ui/panels/skin_panel.h"
#include "ui/ui_controller.h"

using namespace eng;

namespace {
using Status = SaveDataItem::ItemStatus;

void SetActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void ItemUI::OnCreate() {
    btn = GetComponent<Button>();
    if (btn) btn->onClick.AddListener([this] { OnBtnItemClicked(); });
}

// Returned by reference, so a status written through it lands in the collection itself; a write to
// the placeholder stays in this cell.
SaveDataItem& ItemUI::saveData() {
    if (SaveDataItem* e = DataManager::Instance()->FindCollectionItem(id)) return *e;
    return placeholder_;
}

void ItemUI::SetSelected(bool selected) {
    if (!btn) return;
    if (auto* bg = btn->GetComponent<Image>()) bg->sprite = selected ? selectedImg : baseImg;
}

void ItemUI::SetData(const ItemData& item) {
    id = item.id;
    type = item.type;
    displayName = item.displayname;
    unlockType = item.unlocktype;
    count = item.count;
    data = item;
    gameObject()->name = item.name;

    DataManager* dm = DataManager::Instance();
    std::shared_ptr<Sprite> sprite;
    // The picture is matched by item name and the first match wins. With no match the icon keeps
    // the sprite it had.
    for (const auto& s : dm->itemsImg)
        if (s && s->name == item.name) {
            sprite = s;
            break;
        }
    if (!sprite) {
        Log::Error("dont exist item " + item.name);
    } else if (icon) {
        icon->sprite = sprite;
        icon->SetNativeSize();
    }

    SetActive(notifiIcon, false);
    SaveDataItem* entry = dm->FindCollectionItem(id);
    // Without a record the lock, the ads icon and the background stay as they were.
    if (!entry) return;
    SetActive(lockIcon, false);
    SetActive(adsIcon, entry->status == Status::HasUnlocked);
    SetActive(notifiIcon, entry->status == Status::HasUnlocked || entry->status == Status::HasClaim);
    SetSelected(false);
}

void ItemUI::OnBtnItemClicked() {
    SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
    UIController* ui = UIController::Instance();
    SkinPanel* panel = ui->skinPanel;
    if (panel && panel->curItemClicked == this) return;
    SaveDataItem& record = saveData();
    switch (record.status) {
        case Status::Locked:
            if (panel) panel->ShowInfoItem(this);
            return;
        case Status::HasUnlocked:
            if (ui->rewardPanel) ui->rewardPanel->Show(this);
            return;
        case Status::HasClaim:
            if (panel) panel->Select(this);
            SetActive(adsIcon, false);
            // The first wear moves the item on to HasUsed, so the next SetData leaves its mark
            // off.
            record.status = Status::HasUsed;
            SetActive(notifiIcon, false);
            break;
        case Status::HasUsed:
            if (panel) panel->Select(this);
            break;
    }
    GameplayController* gc = GameplayController::Instance();
    // SetData named the object after the item, so this is also the skin's name.
    const std::string& name = gameObject()->name;
    if (type == ItemType::PlayerSkin) {
        if (gc->playerController) gc->playerController->SetSkin(name);
    } else if (gc->enermy) {
        gc->enermy->CreateEnermySkin(name, type);
    }
    if (panel) panel->SetNotifiTabBtn();
}
