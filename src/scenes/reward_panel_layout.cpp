#include "scenes/reward_panel_layout.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/panel_parts.h"
#include "ui/panels/reward_panel.h"

using namespace eng;

namespace {
const Color INK = Color::Hex(0x2b2233);
}

RewardPanel* RewardPanelLayout::Build(Transform* parent) {
    GameObject* root = PanelParts::Backdrop("RewardPanel", parent);
    auto* reward = root->AddComponent<RewardPanel>();
    Transform* r = root->transform();

    GameObject* panel = PanelParts::Box("panel", r, 0, 0, 860, 1040);
    PanelParts::Picture(panel, "panel", Color::Hex(0xfff4e0));
    Transform* p = panel->transform();

    GameObject* title = PanelParts::Box("title", p, 0, 430, 760, 190);
    PanelParts::Picture(title, "title_win", Color::Hex(0xbf962f))->hitTarget = false;
    PanelParts::Label("text", title->transform(), "NEW ITEM!", 68, Color::white());
    reward->title = title;

    GameObject* glow = PanelParts::Box("glow", p, 0, 140, 460, 460);
    Image* rays = PanelParts::Picture(glow, "star", Color::Hex(0xffe28a));
    rays->color = Color(1, 0.9f, 0.55f, 0.55f);
    rays->hitTarget = false;
    // The icon keeps its own size; the holder makes it read from across the room.
    GameObject* holder = PanelParts::Box("iconHolder", p, 0, 140, 160, 160);
    holder->transform()->localScale = {1.9f, 1.9f, 1};
    GameObject* icon = PanelParts::Box("rewardIcon", holder->transform(), 0, 0, 160, 160);
    reward->rewardIcon = PanelParts::Picture(icon, "gift_box", Color::Hex(0xd9c7ff));
    reward->rewardIcon->hitTarget = false;

    GameObject* name = PanelParts::Box("nameTxt", p, 0, -150, 760, 90);
    reward->nameTxt = PanelParts::Label("text", name->transform(), "", 66, INK);

    Button* claim = PanelParts::MakeButton("claimBtn", p, 0, -300, 500, 160, "btn_green", Color::Hex(0x3fcf6a));
    GameObject* label = PanelParts::Box("label", claim->transform(), 40, 0, 380, 150);
    PanelParts::Label("text", label->transform(), "CLAIM", 66, Color::white());
    // The advertisement mark stays the claim button's last child.
    GameObject* adMark = PanelParts::Box("adMark", claim->transform(), -165, 0, 120, 78);
    PanelParts::Picture(adMark, "ad_badge", Color::Hex(0xffc93f))->hitTarget = false;
    reward->claimBtn = claim;

    Button* noThanks = PanelParts::MakeButton("noThanksBtn", p, 0, -445, 380, 96, "btn_blue", Color::Hex(0x4a8ce0));
    PanelParts::Label("text", noThanks->transform(), "NO, THANKS", 44, Color::white());
    noThanks->gameObject()->SetActive(false);
    reward->noThanksBtn = noThanks;

    root->SetActive(false);
    return reward;
}
