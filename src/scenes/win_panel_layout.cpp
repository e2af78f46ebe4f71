#include "scenes/win_panel_layout.h"

#include <string>

#include "gameplay/scenery/ui_particle_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/particle_burst.h"
#include "platform/ui/text.h"
#include "scenes/panel_parts.h"
#include "ui/panels/win_panel.h"

using namespace eng;

namespace {
const Color INK = Color::Hex(0x2b2233);

// A claim button reads "<what> (coin) <amount>". The amount stays its first text (the panel
// writes it there), the caption ("CLAIM", "×6") comes after it in the tree but sits to its left.
Button* ClaimButton(const std::string& name, Transform* parent, float x, float y, const std::string& sprite,
                    Color fallback, const std::string& caption) {
    Button* btn = PanelParts::MakeButton(name, parent, x, y, 500, 150, sprite, fallback);
    GameObject* amount = PanelParts::Box("amount", btn->transform(), 145, 0, 190, 130);
    Text* t = PanelParts::Label("text", amount->transform(), "0", 60, Color::white());
    t->alignment = Text::Alignment::MiddleLeft;
    GameObject* what = PanelParts::Box("caption", btn->transform(), -135, 0, 190, 130);
    Text* c = PanelParts::Label("text", what->transform(), caption, 48, Color::white());
    c->alignment = Text::Alignment::MiddleRight;
    GameObject* coin = PanelParts::Box("coin", btn->transform(), 0, 0, 64, 64);
    PanelParts::Picture(coin, "gold_icon", Color::Hex(0xffcf2f))->hitTarget = false;
    return btn;
}
}  // namespace

WinPanel* WinPanelLayout::Build(Transform* parent) {
    GameObject* root = PanelParts::Backdrop("WinPanel", parent);
    auto* win = root->AddComponent<WinPanel>();
    Transform* r = root->transform();

    GameObject* panel = PanelParts::Box("panel", r, 0, 0, 900, 1100);
    PanelParts::Picture(panel, "panel", Color::Hex(0xfff4e0));
    Transform* p = panel->transform();

    GameObject* title = PanelParts::Box("title", p, 0, 470, 780, 195);
    PanelParts::Picture(title, "title_win", Color::Hex(0xbf962f))->hitTarget = false;
    PanelParts::Label("text", title->transform(), "YOU WIN!", 68, Color::white());

    GameObject* badge = PanelParts::Box("compteleIcon", p, 0, 150, 700, 175);
    PanelParts::Picture(badge, "title_win", Color::Hex(0xbf962f))->hitTarget = false;
    PanelParts::Label("text", badge->transform(), "LEVEL COMPLETE", 58, Color::white());
    badge->SetActive(false);
    win->compteleIcon = badge;

    GameObject* process = GameObject::Create("processGo", p, true);
    static_cast<RectTransform*>(process->transform())->Stretch();
    win->processGo = process;
    Transform* g = process->transform();
    PanelParts::Label("caption", PanelParts::Box("caption", g, 0, 290, 760, 70)->transform(), "Next item", 48, INK);
    GameObject* icon = PanelParts::Box("iconImg", g, 0, 150, 180, 180);
    win->iconImg = PanelParts::Picture(icon, "gift_box", Color::Hex(0xd9c7ff));
    win->iconImg->hitTarget = false;
    GameObject* barBg = PanelParts::Box("barBg", g, 0, 0, 640, 64);
    PanelParts::Picture(barBg, "bar_bg", Color::Hex(0x5b4e72))->hitTarget = false;
    GameObject* bar = PanelParts::Box("processBar", g, 0, 0, 640, 64);
    Image* fill = PanelParts::Picture(bar, "bar_fill", Color::Hex(0x3fcf6a));
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->hitTarget = false;
    fill->SetFillAmount(0);
    win->processBar = fill;
    GameObject* pct = PanelParts::Box("processPercentTxt", g, 0, -80, 400, 80);
    win->processPercentTxt = PanelParts::Label("text", pct->transform(), "0 %", 52, INK);

    win->claimBonusBtn = ClaimButton("claimBonusBtn", p, 0, -250, "btn_green", Color::Hex(0x3fcf6a),
                                     "\xC3\x97" + std::to_string(WinPanel::BONUS_MULTIPLIER));
    win->claimBtn = ClaimButton("claimBtn", p, 0, -420, "btn_yellow", Color::Hex(0xffc93f), "CLAIM");
    // The advertisement badge stays the bonus button's last child.
    GameObject* adBadge = PanelParts::Box("adBadge", win->claimBonusBtn->transform(), 225, 62, 110, 72);
    PanelParts::Picture(adBadge, "ad_badge", Color::Hex(0xffc93f))->hitTarget = false;

    // A burst of sparkles over the whole screen each time the panel opens, sized to the screen.
    GameObject* fx = PanelParts::Box("celebrate", r, 0, 620, 10, 10);
    auto* burst = fx->AddComponent<ParticleBurst>();
    burst->sprite = Sprite::Find("UI", "particle");
    burst->count = 70;
    burst->lifetime = 1.8f;
    burst->speedMin = 2.5f;
    burst->speedMax = 6;
    burst->direction = 90;
    burst->spread = 150;
    burst->gravity = -5;
    burst->size = 0.35f;
    burst->playOnEnable = true;
    burst->hitTarget = false;
    fx->AddComponent<UIParticleController>();

    root->SetActive(false);
    return win;
}
