#include "scenes/fail_popup_layout.h"

#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/panel_parts.h"
#include "ui/panels/fail_popup.h"

using namespace eng;

namespace {
const Color INK = Color::Hex(0x2b2233);
}

FailPopup* FailPopupLayout::Build(Transform* parent) {
    GameObject* root = PanelParts::Backdrop("FailPopup", parent);
    auto* popup = root->AddComponent<FailPopup>();
    Transform* r = root->transform();

    GameObject* panel = PanelParts::Box("panel", r, 0, 0, 860, 1000);
    PanelParts::Picture(panel, "panel", Color::Hex(0xfff4e0));
    Transform* p = panel->transform();

    GameObject* title = PanelParts::Box("failTitle", p, 0, 420, 760, 190);
    PanelParts::Picture(title, "title_lose", Color::Hex(0x6a7384))->hitTarget = false;
    PanelParts::Label("text", title->transform(), "LEVEL FAILED", 64, Color::white());
    popup->failTitle = title;

    PanelParts::Label("question", PanelParts::Box("question", p, 0, 250, 760, 90)->transform(), "Continue?", 70, INK);

    GameObject* ringBg = PanelParts::Box("ringBg", p, 0, 20, 340, 340);
    Image* bg = PanelParts::Picture(ringBg, "ring", Color::Hex(0xd8d2c8));
    bg->color = Color(0.4f, 0.35f, 0.45f, 0.35f);
    bg->hitTarget = false;
    GameObject* ring = PanelParts::Box("cdTimeImg", p, 0, 20, 340, 340);
    Image* fill = PanelParts::Picture(ring, "ring", Color::Hex(0x43b581));
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Radial360;
    fill->fillOrigin = 2;  // drains from the top
    fill->hitTarget = false;
    popup->cdTimeImg = fill;
    popup->cdTimeTxt = PanelParts::Label("cdTimeTxt", ring->transform(), "5", 140, INK);

    // One parent for both buttons: hiding it leaves nothing to press in the last second.
    GameObject* buttons = GameObject::Create("buttons", p, true);
    static_cast<RectTransform*>(buttons->transform())->Stretch();
    Transform* b = buttons->transform();

    Button* cont = PanelParts::MakeButton("continueBtn", b, 0, -300, 560, 170, "btn_green", Color::Hex(0x3fcf6a));
    GameObject* badge = PanelParts::Box("adBadge", cont->transform(), -190, 0, 120, 78);
    PanelParts::Picture(badge, "ad_badge", Color::Hex(0xffc93f))->hitTarget = false;
    GameObject* contText = PanelParts::Box("label", cont->transform(), 50, 0, 400, 150);
    PanelParts::Label("text", contText->transform(), "CONTINUE", 60, Color::white());
    popup->continueBtn = cont;

    popup->closeBtn = PanelParts::MakeButton("closeBtn", b, 380, 450, 120, 120, "close", Color::Hex(0xff5a5a));

    root->SetActive(false);
    return popup;
}
