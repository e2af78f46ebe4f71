/*
 * Wires the two answers once, at creation: one ends the application straight away, the other plays
 * the tap and hides the popup.
 */
#include "ui/panels/quit_popup.h"

#include "foundation/sound_controller.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"

using namespace eng;

void QuitPopup::OnCreate() {
    if (quitBtn) quitBtn->onClick.AddListener([] { Application::Quit(); });
    if (stayBtn)
        stayBtn->onClick.AddListener([this] {
            SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
            Hide();
        });
}
