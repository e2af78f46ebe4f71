/*
 * Answers the back and pause keys by hooking two callbacks into the event system's navigation at
 * Start and unhooking them in OnDestroy. Both handlers return true when they acted and false when
 * the key meant nothing to them. They find the panels through the UIController on the same object,
 * and ask the gameplay controller whether a run is going.
 */
#include "ui/key_commands.h"

#include "gameplay/gameplay_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/event_system.h"
#include "ui/base_panel.h"
#include "ui/panels/home_screen_panel.h"
#include "ui/panels/pause_panel.h"
#include "ui/panels/quit_popup.h"
#include "ui/panels/topbar_panel.h"
#include "ui/ui_controller.h"

using namespace eng;

void KeyCommands::Start() {
    KeyNavigation& nav = Engine::System<EventSystem>().navigation();
    nav.onBack = [this] { return Back(); };
    nav.onPause = [this] { return Pause(); };
}

void KeyCommands::OnDestroy() {
    // The callbacks capture this object, so they must not outlive it. The event system is looked
    // up again because it may be gone first at shutdown.
    if (auto* events = Engine::FindSystemOf<EventSystem>()) {
        events->navigation().onBack = nullptr;
        events->navigation().onPause = nullptr;
    }
}

bool KeyCommands::RunGoing() {
    if (!GameplayController::HasInstance()) return false;
    GameplayController* gc = GameplayController::Instance();
    return gc->isPlaying && !gc->hasFinish;
}

bool KeyCommands::Back() {
    UIController* ui = GetComponent<UIController>();
    if (!ui) return false;
    if (ui->pausePanel && !ui->pausePanel->paused() && RunGoing()) {
        ui->pausePanel->Pause();
        return true;
    }
    HomeScreenPanel* home = ui->homeScreenPanel;
    if (!home || !home->IsShowing() || !ui->quitPopup || ui->quitPopup->IsShowing()) return false;
    // Only with nothing over the home screen: a popup without a close button (a gift opening)
    // is not to be answered with a question.
    bool covered = false;
    // The home screen and the top bar belong to the normal view; a showing panel other than these
    // two counts as cover.
    Object::ForEach([&](GameObject* go) {
        auto* p = go->GetComponent<BasePanel>();
        if (p && p->IsShowing() && p != home && p != static_cast<BasePanel*>(ui->topbarPanel)) covered = true;
    });
    if (covered) return false;
    ui->quitPopup->Show();
    return true;
}

bool KeyCommands::Pause() {
    UIController* ui = GetComponent<UIController>();
    PausePanel* pause = ui ? ui->pausePanel : nullptr;
    if (!pause) return false;
    // Resuming comes before the run check, so a paused game can be resumed whatever RunGoing says.
    if (pause->paused()) {
        pause->Resume();
        return true;
    }
    if (!RunGoing()) return false;
    pause->Pause();
    return true;
}
