/*
 * Copies the saved switches into the three toggles once, then writes each change straight back
 * into the player record. The music switch also starts or pauses the background music at once,
 * while the other two only store their value.
 */
#include "ui/panels/setting_popup.h"

#include "data/data_manager.h"
#include "foundation/sound_controller.h"
#include "platform/ui/button.h"
#include "ui/widgets/toggle_btn.h"

namespace {
// Returns a reference, so the listeners' assignments reach the record itself.
PlayerData& Record() { return DataManager::Instance()->playerData; }
// Before the value is stored: switching effects off still taps, switching them on does not.
void Tap() { SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP); }
}  // namespace

void SettingPopup::OnCreate() {
    if (closeBtn) closeBtn->onClick.AddListener([this] { Hide(); });
    // The toggles take their values before the listeners are added, so opening the popup neither
    // plays a tap nor touches the music.
    const PlayerData& rec = Record();
    if (toggleBgm) toggleBgm->SetEnable(rec.music);
    if (toggleSfx) toggleSfx->SetEnable(rec.sound);
    if (toggleVib) toggleVib->SetEnable(rec.vibrations);
    if (toggleBgm)
        toggleBgm->onEnableChange.AddListener([](bool enable) {
            Tap();
            Record().music = enable;
            SoundController* sc = SoundController::Instance();
            if (enable)
                sc->SwitchMusicOn();
            else
                sc->PauseBGM();
        });
    if (toggleSfx)
        toggleSfx->onEnableChange.AddListener([](bool enable) {
            Tap();
            Record().sound = enable;
        });
    if (toggleVib)
        toggleVib->onEnableChange.AddListener([](bool enable) {
            Tap();
            Record().vibrations = enable;
        });
}

void SettingPopup::Hide() {
    BasePanel::Hide();
    Tap();
}
