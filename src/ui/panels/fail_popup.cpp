/*
 * Runs the countdown after a catch and ends it in one of two ways. Showing the popup starts
 * CdTimeContinue; a completed advertisement continues the run and hides the popup, while the close
 * button or the end of the countdown leads to DelayClosePopup, which plays the losing sound, waits
 * a second and reloads the gameplay scene.
 */
#include "ui/panels/fail_popup.h"

#include <cmath>
#include <string>

#include "foundation/sound_controller.h"
#include "gameplay/gameplay_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/object_handle.h"
#include "platform/core/scene_manager.h"
#include "platform/core/sequence.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/ads_controller.h"

using namespace eng;

void FailPopup::OnCreate() {
    if (continueBtn) continueBtn->onClick.AddListener([this] { OnBtnContinueClicked(); });
    if (closeBtn) closeBtn->onClick.AddListener([this] { OnBtnCloseClicked(); });
}

void FailPopup::Show() {
    BasePanel::Show();
    StartSequence(CdTimeContinue());
}

Sequence FailPopup::CdTimeContinue() {
    // Each showing begins without the close button and the title, whatever an earlier one left
    // visible.
    if (closeBtn) closeBtn->gameObject()->SetActive(false);
    if (failTitle) failTitle->SetActive(false);
    float t = CONTINUE_SECONDS;
    ShowSecondsLeft(t);
    bool closeShown = false;
    // The full count is on screen for a frame before time is taken off.
    co_await NextFrame();
    while (true) {
        t -= Time::deltaTime();
        if (cdTimeImg) cdTimeImg->SetFillAmount(t / CONTINUE_SECONDS);
        ShowSecondsLeft(t);
        // The close button appears once t has fallen to 5 - 2 = 3 seconds left. The flag makes
        // this happen once.
        if (!closeShown && t <= CONTINUE_SECONDS - CLOSE_BTN_AFTER) {
            closeShown = true;
            if (closeBtn) closeBtn->gameObject()->SetActive(true);
        }
        if (t <= 0) break;
        co_await NextFrame();
    }
    HideButtons();
    if (failTitle) failTitle->SetActive(true);
    StartSequence(DelayClosePopup());
}

Sequence FailPopup::DelayClosePopup() {
    if (failTitle) failTitle->SetActive(true);
    SoundController::Instance()->PlayOneShotClipByName(SoundController::LOSE);
    co_await WaitSeconds(1);
    Hide();
    SoundController::Instance()->PlayBgMusicByName(SoundController::MENU, true);
    SceneManager::LoadScene("Gameplay");
}

// Rounded up, as a countdown reads: "1" until the very end, never below 0.
void FailPopup::ShowSecondsLeft(float t) {
    if (cdTimeTxt) cdTimeTxt->text = std::to_string(t > 0 ? int(std::ceil(t)) : 0);
}

// Switches off the holder the two buttons share, so continuing is no longer possible while the
// popup closes.
void FailPopup::HideButtons() {
    if (!closeBtn) return;
    if (Transform* holder = closeBtn->transform()->parent()) holder->gameObject()->SetActive(false);
}

void FailPopup::OnBtnContinueClicked() {
    Weak<FailPopup> self(this);
    AdsController::Instance()->ShowRewarded(
        [self] {
            // A popup already hidden, or gone with its scene, lets the completion pass.
            FailPopup* popup = self.Get();
            // The countdown may have run out during the advertisement; continuing then would
            // revive a run already given up.
            if (!popup || popup->gameObject()->destroyed() || !popup->IsShowing()) return;
            SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
            GameplayController::Instance()->OnContinue();
            // Hiding also stops the countdown, which would otherwise go on to the losing sound and
            // the scene reload.
            popup->Hide();
        },
        nullptr);
}

void FailPopup::OnBtnCloseClicked() {
    SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
    // The countdown must stop first, or it would reach zero and start a second closing sequence.
    StopAllSequences();
    HideButtons();
    StartSequence(DelayClosePopup());
}
