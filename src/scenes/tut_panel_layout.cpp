#include "scenes/tut_panel_layout.h"

#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/image.h"
#include "platform/ui/skeleton_graphic.h"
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
    GameObject* root = GameObject::Create("TutPanel", parent, true);
    static_cast<RectTransform*>(root->transform())->Stretch();
    auto* panel = root->AddComponent<TutPanel>();
    Transform* r = root->transform();

    GameObject* band = PanelParts::Box("band", r, 0, 470, 1080, 300);
    auto* shade = band->AddComponent<Image>();
    shade->color = Color(0.13f, 0.11f, 0.16f, 0.45f);
    shade->hitTarget = false;
    PanelParts::Label("text", PanelParts::Box("title", r, 0, 510, 1000, 130)->transform(), "HOLD TO STOP", 96,
                      Color::white());
    PanelParts::Label("text", PanelParts::Box("hint", r, 0, 400, 1000, 80)->transform(),
                      "Keep the cat still while the dog looks", 46, Color::Hex(0xffe3b8));

    GameObject* hand = PanelParts::Box("hand", r, 60, -640, 200, 200);
    auto* graphic = hand->AddComponent<SkeletonGraphic>();
    graphic->Load(HAND_SKELETON, HAND_PICTURES);
    graphic->hitTarget = false;

    root->SetActive(false);
    return panel;
}
