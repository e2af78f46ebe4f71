/*
 * Builds two hints that lie over the running game: the tutorial panel with its words, arrow and
 * animated hand, and a smaller run warning. The first returns a TutPanel that holds the arrow's
 * rectangle; the second is a bare object with no panel component, left for the caller to show and
 * hide. Both come back inactive.
 */
#include "scenes/tut_panel_layout.h"

#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/wiring.h"
#include "platform/ui/image.h"
#include "platform/ui/skeleton_graphic.h"
#include "platform/render/sprite.h"
#include "platform/ui/text.h"
#include "scenes/panel_parts.h"
#include "ui/panels/tut_panel.h"

using namespace eng;

namespace {
constexpr const char* HAND_SKELETON = "Skeletons/tut_hand/tut_hand.json";
constexpr const char* HAND_PICTURES = "Skeletons/tut_hand";
}

TutPanel* TutPanelLayout::Build(Transform* parent) {
    // Clear over the frozen street: the words sit in the sky, the hand on the pavement.
    GameObject* root = PanelParts::Stretched("TutPanel", parent);
    auto* panel = root->AddComponent<TutPanel>();
    Transform* r = root->transform();

    GameObject* band = PanelParts::Box("band", r, 0, 470, 1080, 300);
    auto* shade = band->AddComponent<Image>();
    shade->color = Color(0.13f, 0.11f, 0.16f, 0.45f);
    // The lesson asks for a press and hold, so the shading must not take the press from whatever
    // lies below it.
    shade->hitTarget = false;
    // The words are siblings added after the band, so they are drawn over it; both boxes lie
    // inside its span of 320 to 620.
    PanelParts::Label("text", PanelParts::Box("title", r, 0, 510, 1000, 130)->transform(), "HOLD TO HIDE", 96,
                      Color::white());
    PanelParts::Label("text", PanelParts::Box("hint", r, 0, 400, 1000, 80)->transform(),
                      "Stop the cat behind the boxes", 46, Color::Hex(0xffe3b8));

    // Placed over the boxes that hide the cat when the hint shows.
    RectTransform* pointer = PanelParts::Element("pointer", r, {0, 0}, {0.5f, 0}, {540, 900}, {120, 139});
    auto* arrow = pointer->gameObject()->AddComponent<Image>();
    arrow->sprite = Sprite::Find("Objects", "tut_arrow");
    // White leaves the sprite's own colours unchanged; without the sprite the image gets an orange
    // colour of its own.
    arrow->color = arrow->sprite ? Color::white() : Color::Hex(0xff8a1f);
    arrow->hitTarget = false;
    panel->pointer = pointer;

    GameObject* hand = PanelParts::Box("hand", r, 60, -640, 200, 200);
    auto* graphic = hand->AddComponent<SkeletonGraphic>();
    graphic->Load(HAND_SKELETON, HAND_PICTURES);
    graphic->hitTarget = false;

    Wiring::Check(panel, {ENG_WIRED(panel, pointer)});
    root->SetActive(false);
    return panel;
}

GameObject* TutPanelLayout::BuildRunHint(Transform* parent) {
    // Here the band is the root itself, so the children count from its centre: the title at 40
    // stands at 470 + 40 = 510, the same height as the title in the tutorial panel.
    GameObject* root = PanelParts::Box("runHint", parent, 0, 470, 1080, 300);
    auto* shade = root->AddComponent<Image>();
    shade->color = Color(0.13f, 0.11f, 0.16f, 0.55f);
    shade->hitTarget = false;
    Transform* r = root->transform();
    GameObject* sign = PanelParts::Box("sign", r, -330, 40, 176, 128);
    auto* signImage = sign->AddComponent<Image>();
    signImage->sprite = Sprite::Find("Objects", "run_sign");
    signImage->color = signImage->sprite ? Color::white() : Color::Hex(0x2fc25b);
    signImage->hitTarget = false;
    PanelParts::Label("text", PanelParts::Box("title", r, 90, 40, 700, 130)->transform(), "RUN!", 110, Color::white());
    PanelParts::Label("text", PanelParts::Box("hint", r, 0, -80, 1000, 80)->transform(),
                      "No cover ahead: keep running!", 46, Color::Hex(0xc8ffd6));
    root->SetActive(false);
    return root;
}
