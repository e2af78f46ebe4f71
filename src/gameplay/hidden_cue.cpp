#include "gameplay/hidden_cue.h"
#include "gameplay/player_controller.h"
#include "gameplay/run_view.h"
#include "platform/render/sprite_renderer.h"

void HiddenCue::LateUpdate() {
    if (!mark) return;
    PlayerController* cat = run ? run->Cat() : nullptr;
    bool hidden = cat && run->Playing() && !run->Detected() && run->ScanGoesOn() && !cat->IsMoving();
    if (mark->enabled() != hidden) mark->SetEnabled(hidden);
}
