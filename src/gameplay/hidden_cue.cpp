#include "gameplay/hidden_cue.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/player_controller.h"
#include "platform/render/sprite_renderer.h"

void HiddenCue::LateUpdate() {
    if (!mark) return;
    GameplayController* gc = GameplayController::HasInstance() ? GameplayController::Instance() : nullptr;
    PlayerController* cat = gc ? gc->playerController : nullptr;
    bool hidden = cat && gc->isPlaying && !gc->hasDetected && gc->CheckEnermyScan() && !cat->IsMoving();
    if (mark->enabled() != hidden) mark->SetEnabled(hidden);
}
