/*
 * Switches the collection to the tapped tab and moves the camera to the character it dresses. The
 * order matters: the old tab is hidden first, then this one's pages and dots go on, and only then
 * does the swiper start over, since it counts active pages.
 */
#include "ui/widgets/tab_btn.h"

#include "data/item_type.h"
#include "gameplay/enermy.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/player_controller.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "ui/panels/skin_panel.h"
#include "ui/ui_controller.h"
#include "ui/widgets/page_swiper.h"
#include "ui/widgets/tab_group.h"

using namespace eng;

void TabBtn::OnCreate() { bg = GetComponent<Image>(); }

void TabBtn::ResetBtn() {
    if (bg) bg->sprite = tabIdleImg;
    for (Transform* t : tabTarget) t->gameObject()->SetActive(false);
    for (Transform* t : tabPointTarget) t->gameObject()->SetActive(false);
}

void TabBtn::OnPointerClick(PointerEvent*) {
    if (tabGroup) {
        // Has to come before this tab is switched on: a second tap on the selected tab resets that
        // same tab, and the lines below show it again.
        if (tabGroup->tabSelected) tabGroup->tabSelected->ResetBtn();
        tabGroup->OnTabSelected(this);
    }
    if (bg) bg->sprite = tabActiveImg;
    for (Transform* t : tabTarget) t->gameObject()->SetActive(true);
    for (Transform* t : tabPointTarget) t->gameObject()->SetActive(true);

    SkinPanel* panel = UIController::Instance()->skinPanel;
    if (panel && panel->pageItem) panel->pageItem->OnUpdateTab();
    if (panel) panel->curTabBtnClicked = this;

    GameplayController* gc = GameplayController::Instance();
    Camera* cam = Camera::main();
    if (cam) {
        const bool cat = tabType == ItemType::PlayerSkin;
        Transform* who = cat ? (gc->playerController ? gc->playerController->transform() : nullptr)
                             : (gc->enermy ? gc->enermy->transform() : nullptr);
        if (who) {
            // A quick second tab takes over from the first one's tween instead of fighting it.
            Tweens::Kill(cam->transform());
            // Only the height changes. With the character at y 2, the camera goes to -3 for the
            // cat and -1 for the dog; without a character it stays put.
            Tweens::MoveY(cam->transform(), who->position().y - (cat ? CAT_CAMERA_DROP : DOG_CAMERA_DROP), CAMERA_TIME);
        }
    }
    if (panel) panel->SetActiveNoneBtn(tabType == ItemType::EnermyAcc);
}
