/*
 * Builds the collection grid from the catalogue on the first opening and only refills the same
 * cells on later ones. Each opening then updates the tab marks and clicks the cat tab by code.
 * Show puts away the home screen and the top bar; Hide brings them back and moves the camera to
 * its remembered height. The random and none buttons change the look of the cat or the dog at once
 * through the gameplay controller.
 */
#include "ui/panels/skin_panel.h"

#include <string>

#include "data/data_manager.h"
#include "data/item_data.h"
#include "data/save_data_item.h"
#include "foundation/sound_controller.h"
#include "gameplay/enermy.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/player_controller.h"
#include "platform/core/camera.h"
#include "platform/core/engine_assert.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/template.h"
#include "platform/core/transform.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/panels/home_screen_panel.h"
#include "ui/panels/store_panel.h"
#include "ui/panels/topbar_panel.h"
#include "ui/ui_controller.h"
#include "ui/widgets/item_ui.h"
#include "ui/widgets/page_swiper.h"
#include "ui/widgets/tab_btn.h"
#include "ui/widgets/tab_group.h"

using namespace eng;

namespace {
using Status = SaveDataItem::ItemStatus;

// Declaration order of ItemType: the key of itemsUI is the position, not the value.
constexpr ItemType TYPES[] = {ItemType::PlayerSkin, ItemType::EnermyAcc, ItemType::EnermySkin};

void Tap() { SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP); }

template <class F>
void Bind(Button* b, F fn) {
    if (b) b->onClick.AddListener(fn);
}

// Earned or owned, but not worn: HasUsed is left out, so a tab whose items are all locked or worn
// carries no mark.
bool Fresh(Status s) { return s == Status::HasUnlocked || s == Status::HasClaim; }

// Cat skins go to the player controller and both dog types to the enemy, which is given the type
// to tell them apart. Nothing happens while the figure is missing.
void Wear(const std::string& name, ItemType type) {
    GameplayController* gc = GameplayController::Instance();
    if (type == ItemType::PlayerSkin) {
        if (gc->playerController) gc->playerController->SetSkin(name);
    } else if (gc->enermy) {
        gc->enermy->CreateEnermySkin(name, type);
    }
}
}  // namespace

std::string SkinPanel::LevelText(int count) { return "Level " + std::to_string(count) + " clear"; }
std::string SkinPanel::DayLoginText(int count) { return " Clear after " + std::to_string(count) + " day login"; }

void SkinPanel::OnCreate() {
    pageItem = gameObject()->GetComponentInChildren<PageSwiper>(true);
    tabGroup = gameObject()->GetComponentInChildren<TabGroup>(true);
    Bind(rdBtn, [this] { OnBtnRdClicked(); });
    Bind(noneBtn, [this] { OnBtnNoneClicked(); });
    Bind(closeBtn, [this] { OnBtnCloseClicked(); });
    Bind(buyFromShopBtn, [this] { OnBtnBuyFromShopClicked(); });
}

void SkinPanel::Show() {
    BasePanel::Show();
    // Taken only once: a quick reopening could find the camera still gliding back from the last
    // Hide, and that passing height would become the new rest position.
    if (Camera* cam = Camera::main(); cam && !cameraRestKnown_) {
        restCameraY = cam->transform()->position().y;
        cameraRestKnown_ = true;
    }
    UIController* ui = UIController::Instance();
    if (ui->homeScreenPanel) ui->homeScreenPanel->Hide();
    if (ui->topbarPanel) ui->topbarPanel->Hide();
    Init();
}

void SkinPanel::Hide() {
    BasePanel::Hide();
    if (Camera* cam = Camera::main()) {
        // A move still running on the camera would compete with the way back, so it goes first.
        Tweens::Kill(cam->transform());
        Tweens::MoveY(cam->transform(), restCameraY, CAMERA_BACK_TIME);
    }
    UIController* ui = UIController::Instance();
    ui->SetNotifiCollectionBtn();
    if (ui->homeScreenPanel) ui->homeScreenPanel->Show();
    if (ui->topbarPanel) ui->topbarPanel->Show();
}

// Expects the enum's value, unlike itemsUI, whose key is the position in TYPES. Callers holding
// such a key have to go through TYPES first.
TabBtn* SkinPanel::TabOf(int typeValue) const {
    if (!tabGroup) return nullptr;
    for (TabBtn* t : tabGroup->tabs)
        if (int(t->tabType) == typeValue) return t;
    return nullptr;
}

void SkinPanel::Init() {
    if (isFirstTimeInit) {
        BuildGrid();
    } else {
        RefreshGrid();
    }
    SetNotifiTabBtn();
    // Comes after the grid is ready, since BuildGrid gives the tab its pages and dots. The event
    // is null because no pointer took part.
    if (TabBtn* cat = TabOf(int(ItemType::PlayerSkin))) cat->OnPointerClick(nullptr);
}

// Splits the items of each type into pages of CELLS_PER_PAGE. With 35 items the pages start at 0,
// 16 and 32, and the last one holds 3 cells. Each page adds one dot to its tab when the dot
// template and its parent are set.
void SkinPanel::BuildGrid() {
    const auto& items = DataManager::Instance()->itemDatas;
    for (int k = 0; k < 3; ++k) {
        const ItemType type = TYPES[k];
        std::vector<const ItemData*> mine;
        for (const ItemData& it : items)
            if (it.type == type) mine.push_back(&it);
        TabBtn* tab = TabOf(int(type));
        // A skipped type gets no entry in itemsUI, so RefreshGrid and SetNotifiTabBtn pass it by.
        if (mine.empty() || !tab || !itemPrefab || !tabPrefab || !tabTrf) continue;
        std::vector<ItemUI*> cells;
        const size_t n = mine.size();
        for (size_t first = 0; first < n; first += CELLS_PER_PAGE) {
            GameObject* page = tabPrefab->Instantiate(tabTrf);
            tab->tabTarget.push_back(page->transform());
            for (size_t i = first; i < std::min(n, first + CELLS_PER_PAGE); ++i) {
                GameObject* go = itemPrefab->Instantiate(page->transform());
                auto* cell = go->GetComponent<ItemUI>();
                ENG_ASSERT(cell, "the template " + itemPrefab->name() + " makes no ItemUI");
                if (!cell) continue;
                cell->SetData(*mine[i]);
                cells.push_back(cell);
            }
            if (tabSelectedPoint && tabPointsTrf)
                tab->tabPointTarget.push_back(tabSelectedPoint->Instantiate(tabPointsTrf)->transform());
        }
        itemsUI[k] = std::move(cells);
    }
    isFirstTimeInit = false;
}

// Walks the catalogue in the same order as BuildGrid, so the i-th item of a type meets the i-th
// cell of that type. This holds only while the catalogue keeps its order; items beyond the last
// cell are passed over.
void SkinPanel::RefreshGrid() {
    const auto& items = DataManager::Instance()->itemDatas;
    for (auto& [k, cells] : itemsUI) {
        size_t i = 0;
        for (const ItemData& it : items) {
            if (it.type != TYPES[k]) continue;
            if (i < cells.size()) cells[i]->SetData(it);
            ++i;
        }
    }
}

void SkinPanel::Select(ItemUI* itemUI) {
    itemUI->SetSelected(true);
    // The comparison keeps a second tap on the selected cell from clearing it again.
    if (curItemClicked && curItemClicked != itemUI) curItemClicked->SetSelected(false);
    curItemClicked = itemUI;
}

bool SkinPanel::InfoShowing() const { return infoItemPopup && infoItemPopup->activeSelf(); }

// Swaps the grid for the info view and shows how the item is won: a progress bar for levels and
// login days, the store button for shop items. Other unlock types leave both as they were.
void SkinPanel::ShowInfoItem(ItemUI* itemUI) {
    if (mainPanel) mainPanel->SetActive(false);
    if (infoItemPopup) infoItemPopup->SetActive(true);
    if (itemNameTxt) itemNameTxt->text = itemUI->displayName;
    if (icon) {
        icon->sprite = itemUI->icon ? itemUI->icon->sprite : nullptr;
        if (icon->sprite) icon->SetNativeSize();
    }
    GameObject* progress = processImg && processImg->transform()->parent()
                               ? processImg->transform()->parent()->gameObject()
                               : nullptr;
    auto showProgress = [&](bool on) {
        if (progress) progress->SetActive(on);
        if (buyFromShopBtn) buyFromShopBtn->gameObject()->SetActive(!on);
    };
    const PlayerData& record = DataManager::Instance()->playerData;
    // A count of 0 is won at once: a full bar rather than a division by zero.
    auto share = [](int have, int need) { return need > 0 ? float(have) / float(need) : 1.f; };
    switch (itemUI->unlockType) {
        case ItemUnlockType::Level:
            showProgress(true);
            // Level 3 of a needed 12 gives 0.25. A record beyond the need gives more than 1 and is
            // passed on as it is.
            if (processImg) processImg->SetFillAmount(share(record.level, itemUI->count));
            if (processTxt) processTxt->text = LevelText(itemUI->count);
            break;
        case ItemUnlockType::DailyLogin:
            showProgress(true);
            if (processImg) processImg->SetFillAmount(share(record.dayLoginCount, itemUI->count));
            if (processTxt) processTxt->text = DayLoginText(itemUI->count);
            break;
        case ItemUnlockType::Shop: showProgress(false); break;
        default: break;
    }
}

void SkinPanel::SetActiveNoneBtn(bool isActive) {
    if (noneBtn) noneBtn->gameObject()->SetActive(isActive);
}

// One fresh cell is enough to light its tab, so the search stops there; with none, the mark is
// switched off.
void SkinPanel::SetNotifiTabBtn() {
    for (auto& [k, cells] : itemsUI) {
        TabBtn* tab = TabOf(int(TYPES[k]));
        if (!tab || !tab->notifiIcon) continue;
        bool on = false;
        for (ItemUI* c : cells)
            if (Fresh(c->saveData().status)) {
                on = true;
                break;
            }
        tab->notifiIcon->SetActive(on);
    }
}

// Picks among the owned items of the open tab, the worn one included, so the look may stay the
// same. Items that are only unlocked do not take part, and no status in the record changes here.
void SkinPanel::OnBtnRdClicked() {
    Tap();
    if (!curTabBtnClicked) return;
    const ItemType t = curTabBtnClicked->tabType;
    std::vector<const SaveDataItem*> owned;
    for (const SaveDataItem& e : DataManager::Instance()->playerData.collections)
        if (e.type == t && (e.status == Status::HasClaim || e.status == Status::HasUsed)) owned.push_back(&e);
    if (owned.empty()) return;
    // The upper bound has to be exclusive: with three owned items the index may be 0, 1 or 2.
    const SaveDataItem* pick = owned[size_t(Random::Range(0, int(owned.size())))];
    Wear(pick->name, t);
}

void SkinPanel::OnBtnNoneClicked() {
    Tap();
    std::string head = DataManager::Instance()->playerData.ENERMY_HEAD;
    // Works on a copy, so the record keeps its name. The search starts over after each removal,
    // which turns "icon_icon_a" into "a".
    for (size_t at; (at = head.find("icon_")) != std::string::npos;) head.erase(at, 5);
    if (Enermy* dog = GameplayController::Instance()->enermy) dog->SetSkin(head);
}

void SkinPanel::OnBtnCloseClicked() {
    Tap();
    // From the info view the button only leads back to the grid; a second tap closes the panel.
    if (InfoShowing()) {
        infoItemPopup->SetActive(false);
        if (mainPanel) mainPanel->SetActive(true);
        return;
    }
    Hide();
}

void SkinPanel::OnBtnBuyFromShopClicked() {
    // Hiding comes first because it brings the home screen and the top bar back, and the store is
    // shown after them.
    Hide();
    Tap();
    if (StorePanel* store = UIController::Instance()->storePanel) store->Show();
}
