/*
 * Freezes the dog and the cat while a hint is shown and sets them moving again at the next press.
 * Showing stops both animations, their sounds and the music, plays the hint animation and aims the
 * arrow. The press seen in the update hides the panel, which restarts both animations and the
 * dog's sound.
 */
#include "ui/panels/tut_panel.h"

#include <cmath>
#include "gameplay/course_objects/npc.h"
#include "gameplay/layers.h"
#include "platform/core/camera.h"
#include "platform/core/rect_transform.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/ui/canvas.h"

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
    PointAtCover();
}

// Keeps the enabled obstacle box whose top centre is horizontally nearest the cat. With the cat at
// x 2 and tops at 5 and -2, the distances are 3 and 4, so the first wins; on a tie the earlier one
// stays. Without a cat, x 0 is the reference.
void TutPanel::PointAtCover() {
    if (!pointer) return;
    GameplayController* gc = GameplayController::Instance();
    Camera* cam = Camera::main();
    PlayerController* cat = gc->playerController;
    bool found = false;
    Vector3 best;
    const float catX = cat ? cat->transform()->position().x : 0;
    for (const Weak<NPC>& o : gc->objects) {
        // The list holds weak references, so an object destroyed since it was listed resolves to
        // null and is skipped.
        NPC* npc = o.Get();
        if (!npc || !npc->gameObject()->activeInHierarchy()) continue;
        for (BoxCollider2D* box : npc->gameObject()->GetComponentsInChildren<BoxCollider2D>(false)) {
            if (box->gameObject()->layer != Layers::OBSTACLE || !box->enabled()) continue;
            // Offset and size are local to the box; transforming the point applies the object's
            // scale and rotation.
            Vector3 top = box->transform()->TransformPoint({box->offset.x, box->offset.y + box->size.y * 0.5f, 0});
            if (!found || std::abs(top.x - catX) < std::abs(best.x - catX)) best = top;
            found = true;
        }
    }
    // Without a target or a camera the arrow is switched off, not left at an old place.
    pointer->gameObject()->SetActive(found && cam);
    if (!found || !cam) return;
    Vector2 at = Canvas::ScreenToCanvas(cam->WorldToScreenPoint(best));
    pointer->anchoredPosition = {at.x, at.y + POINTER_GAP};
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
