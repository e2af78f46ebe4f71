/*
 * Subscribes one interface's panels to the run's notices and questions, so that the gameplay side
 * can show them without knowing their types. The handlers hold a weak reference to the controller
 * and look the panel up at the moment of the call. When the controller or the panel is gone, a
 * notice does nothing and a question answers false or null. The controller's object handle goes
 * along with each subscription as its owner.
 */
#include "scenes/interface_wiring.h"

#include "gameplay/run_interface.h"
#include "platform/core/game_object.h"
#include "platform/core/object_handle.h"
#include "platform/core/transform.h"
#include "platform/tween/tweens.h"
#include "ui/panels/fail_popup.h"
#include "ui/panels/tut_panel.h"
#include "ui/panels/win_panel.h"
#include "ui/ui_controller.h"
#include "ui/ultils.h"

using namespace eng;

void InterfaceWiring::Connect(UIController* ui) {
    const ObjectHandle owner = ui->gameObject()->handle();
    const Weak<UIController> live(ui);
    RunInterface::onStartIcon.Add(
        [live] {
            UIController* u = live.Get();
            if (!u || !u->startIcon) return;
            Transform* icon = u->startIcon->transform();
            Ultils::ShowBtn(icon);
            // The callback holds a bare pointer, so the icon is also passed last, which ties the
            // delayed hide to it.
            Tweens::DelayedCall(0.5f, [icon] { Ultils::HideBtn(icon, nullptr); }, false, icon);
        },
        owner);
    RunInterface::onShowTutorial.Add(
        [live] {
            if (UIController* u = live.Get(); u && u->tutPanel) u->tutPanel->Show();
        },
        owner);
    RunInterface::AnswerTutorialShowing(
        [live] {
            UIController* u = live.Get();
            return u && u->tutPanel && u->tutPanel->IsShowing();
        },
        owner);
    RunInterface::onShowWinPanel.Add(
        [live] {
            if (UIController* u = live.Get(); u && u->winPanel) u->winPanel->Show();
        },
        owner);
    RunInterface::onShowFailPopup.Add(
        [live] {
            if (UIController* u = live.Get(); u && u->failPopup) u->failPopup->Show();
        },
        owner);
    RunInterface::onContinueHint.Add(
        [live](bool shown) {
            if (UIController* u = live.Get(); u && u->continueHint) u->continueHint->SetActive(shown);
        },
        owner);
    RunInterface::onRunHint.Add(
        [live](float seconds) {
            UIController* u = live.Get();
            if (!u || !u->runHint) return;
            GameObject* hint = u->runHint;
            hint->SetActive(true);
            // Drops a hide still pending from an earlier hint, which would cut the new one short:
            // hints of 3 seconds shown at 0 and at 2 should end at 5, not at 3.
            Tweens::Kill(hint->handle());
            Tweens::DelayedCall(seconds, [hint] { hint->SetActive(false); }, false, hint->transform());
        },
        owner);
    RunInterface::AnswerHiddenObject(
        [live]() -> HiddenObject* {
            UIController* u = live.Get();
            // Whoever asks has to be ready for null.
            return u ? u->hiddenObject : nullptr;
        },
        owner);
}
