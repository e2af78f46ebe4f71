#include "ui/panels/rate_us_popup.h"

#include "data/data_manager.h"
#include "foundation/sound_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/services/url.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "ui/ultils.h"

using namespace eng;

namespace {
void Tap() { SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP); }
}  // namespace

void RateUsPopup::OnCreate() {
    if (rateUsBtn) rateUsBtn->onClick.AddListener([this] { OnRateUs(); });
    if (noThanksBtn) noThanksBtn->onClick.AddListener([this] { Hide(); });
}

void RateUsPopup::Show() {
    BasePanel::Show();
    if (rateUsBtn) Ultils::ShowBtn(rateUsBtn->transform()->parent());
    DataManager::Instance()->canShowRatePopup = false;
    if (!noThanksBtn) return;
    noThanksBtn->gameObject()->SetActive(false);
    Transform* noThanks = noThanksBtn->transform();
    // Real time: the declining button comes after a second whatever the game's time scale.
    Tweens::DelayedCall(NO_THANKS_AFTER, [noThanks] { Ultils::ShowBtn(noThanks); }, true, noThanks);
}

void RateUsPopup::OnRateUs() {
    Tap();
    // Whether or not a store takes the address, the question is answered.
    Url::Open(Ultils::GetUrlGameOnStore());
    DataManager::Instance()->playerData.hasRated = true;
    Hide();
}

void RateUsPopup::Hide() {
    BasePanel::Hide();
    Tap();
}
