#include "ui/panels/tut_panel.h"

#include "foundation/sound_controller.h"
#include "gameplay/enermy.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/player_controller.h"
#include "platform/anim/animation_state.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/ui/skeleton_graphic.h"

using namespace eng;

void TutPanel::OnCreate() { anim = GetComponentInChildren<SkeletonGraphic>(true); }

void TutPanel::Show() {
    BasePanel::Show();
    GameplayController* gc = GameplayController::Instance();
    if (Enermy* dog = gc->enermy) {
        dog->SetTimeScaleAnim(0);
        dog->PauseAudioSource();
    }
    if (PlayerController* cat = gc->playerController) {
        cat->SetTimeScaleAnim(0);
        if (cat->audioSource) cat->audioSource->Pause();
    }
    SoundController* sc = SoundController::Instance();
    if (sc->GetSourceBgm()) sc->PauseBGM();
    if (anim && anim->valid()) anim->state().SetAnimation(0, HOLD, false);
}

void TutPanel::Hide() {
    BasePanel::Hide();
    GameplayController* gc = GameplayController::Instance();
    if (Enermy* dog = gc->enermy) {
        dog->SetTimeScaleAnim(1);
        dog->ResumAudioSource();
    }
    // The cat's sound and the music come back with the same touch, through the cat's own press.
    if (PlayerController* cat = gc->playerController) cat->SetTimeScaleAnim(1);
}

void TutPanel::Update() {
    if (Input::PointerPressed()) Hide();
}
