#include "ui/panels/pause_panel.h"

#include "gameplay/gameplay_controller.h"
#include "platform/core/app_pause.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"

using namespace eng;

void PausePanel::Start() {
    if (resumeBtn) resumeBtn->onClick.AddListener([this] { Resume(); });
}

// A run the player left (another window took the focus, the app went to the background) waits
// for them under the panel instead of going on the moment they are back.
void PausePanel::OnAppPause(bool pausing) {
    if (!pausing || paused_ || !AppPause::away() || !GameplayController::HasInstance()) return;
    GameplayController* gc = GameplayController::Instance();
    if (gc->isPlaying && !gc->hasFinish) Pause();
}

void PausePanel::Pause() {
    if (paused_) return;
    paused_ = true;
    if (panel) panel->SetActive(true);
    AppPause::Hold(PauseCause::Player, true);
}

void PausePanel::Resume() {
    if (!paused_) return;
    paused_ = false;
    if (panel) panel->SetActive(false);
    AppPause::Hold(PauseCause::Player, false);
}

// A panel torn down while paused must not leave the game standing still.
void PausePanel::OnDestroy() {
    if (paused_) AppPause::Hold(PauseCause::Player, false);
}
