/*
 * Binds the top bar to the saved data and the running level. The level numbers and the level's
 * distance are read once at start, the gold text then follows the data manager's change event, and
 * the progress bar is recomputed on updates while a run is being played.
 */
#include "ui/panels/topbar_panel.h"
#include <algorithm>

#include <string>

#include "data/data_manager.h"
#include "foundation/sound_controller.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/player_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

using namespace eng;

namespace {
constexpr float ICON_MARGIN = 15;  // the icon rides this far inside each end of the bar

// The run's controller if the scene has one; never makes one just to read its flag.
GameplayController* Gameplay() {
    if (GameplayController::HasInstance()) return GameplayController::Instance();
    return Object::FindInScene<GameplayController>() ? GameplayController::Instance() : nullptr;
}
}  // namespace

void TopbarPanel::OnCreate() {
    if (goldBtn) goldBtn->onClick.AddListener([this] { OnBtnGoldClicked(); });
}

void TopbarPanel::Start() {
    // The event reports only later changes, so the first amount is written directly.
    OnGoldChange();
    DataManager* dm = DataManager::Instance();
    goldToken_ = dm->onGoldChange.Add([this] { OnGoldChange(); }, gameObject()->handle());
    int level = dm->CurLevel();
    if (const Level* data = dm->LevelAt(std::max(level, 0))) curLevelTime = data->totalDistance;
    // Levels count from 0 in the data and from 1 on screen: level 4 shows "5" and "6".
    if (curLevelTxt) curLevelTxt->text = std::to_string(level + 1);
    if (nextLevelTxt) nextLevelTxt->text = std::to_string(level + 2);
}

void TopbarPanel::Update() {
    GameplayController* gc = Gameplay();
    if (!gc || !gc->isPlaying || !gc->playerController || !progessbarDistance || curLevelTime <= 0) return;
    float r = gc->playerController->DistanceTraveled() / curLevelTime;
    // Past the full distance the bar and the icon keep their last position.
    if (r > 1) return;
    progessbarDistance->SetFillAmount(r);
    if (iconProgessTrf) {
        float width = progessbarDistance->rectTransform()->size().x;
        // Maps the fill onto the width between the margins: on a bar 300 wide, 0 gives 15, 0.5
        // gives 150 and 1 gives 285.
        iconProgessTrf->anchoredPosition = {progessbarDistance->fillAmount() * (width - 2 * ICON_MARGIN) + ICON_MARGIN, 0};
    }
}

void TopbarPanel::OnDestroy() {
    // The data manager may already be gone during teardown, and a token of 0 means nothing is
    // registered.
    if (goldToken_ && DataManager::HasInstance()) DataManager::Instance()->onGoldChange.Remove(goldToken_);
    goldToken_ = 0;
}

void TopbarPanel::OnGoldChange() {
    if (goldTxt) goldTxt->text = std::to_string(DataManager::Instance()->Gold());
}

void TopbarPanel::OnBtnGoldClicked() { SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP); }
