/*
 * Builds the win screen: a card with the title, progress towards the next item and two claim
 * buttons, plus a burst of sparkles over it all. ClaimButton gives both buttons the same inner
 * layout, with an amount of 0 that the panel overwrites. The level complete badge starts hidden
 * and the bar starts empty, so nothing is claimed or shown as earned until WinPanel fills it in.
 * The wiring is checked before the root is hidden and the panel returned.
 */
#include "scenes/win_panel_layout.h"

#include <string>

#include "gameplay/scenery/ui_particle_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/wiring.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/particle_burst.h"
#include "platform/ui/text.h"
#include "scenes/dialog.h"
#include "scenes/palette.h"
#include "scenes/panel_parts.h"
#include "ui/panels/win_panel.h"

using namespace eng;

namespace {

// A claim button reads "<what> (coin) <amount>". The amount stays its first text (the panel
// writes it there), the caption ("CLAIM", "×6") comes after it in the tree but sits to its left.
Button* ClaimButton(const std::string& name, Transform* parent, float x, float y, Dialog::Style style,
                    const std::string& caption) {
    Button* btn = Dialog::MakeButton(name, parent, style, x, y, 500, 150);
    // Three boxes stand side by side in the 500 wide button: the caption spans -230 to -40, the
    // coin -32 to 32 and the amount 50 to 240. Aligning the caption right and the amount left
    // keeps both close to the coin whatever their length.
    GameObject* amount = PanelParts::Box("amount", btn->transform(), 145, 0, 190, 130);
    Text* t = PanelParts::Label("text", amount->transform(), "0", 60, Palette::ON_COLOUR);
    t->shrinkToFit = true;
    t->alignment = Text::Alignment::MiddleLeft;
    GameObject* what = PanelParts::Box("caption", btn->transform(), -135, 0, 190, 130);
    Text* c = PanelParts::Label("text", what->transform(), caption, 48, Palette::ON_COLOUR);
    c->alignment = Text::Alignment::MiddleRight;
    GameObject* coin = PanelParts::Box("coin", btn->transform(), 0, 0, 64, 64);
    PanelParts::Picture(coin, "gold_icon", Palette::COIN, false);
    return btn;
}
}  // namespace

WinPanel* WinPanelLayout::Build(Transform* parent) {
    Dialog d("WinPanel", parent);
    auto* win = d.Panel<WinPanel>();
    Transform* r = d.root()->transform();
    Transform* p = d.Card(900, 1100);
    d.Heading("title", "YOU WIN!", Dialog::Title::Win, 780, 195, 470, 68);

    GameObject* badge = d.Heading("compteleIcon", "LEVEL COMPLETE", Dialog::Title::Win, 700, 175, 150, 58);
    // Centred at 150, where the item's icon also stands, so the badge and processGo cannot both be
    // active without overlapping.
    badge->SetActive(false);
    win->compteleIcon = badge;

    GameObject* process = PanelParts::Stretched("processGo", p);
    win->processGo = process;
    Transform* g = process->transform();
    d.Line("caption", 290, 760, 70, "Next item", 48, g);
    GameObject* icon = PanelParts::Box("iconImg", g, 0, 150, 180, 180);
    win->iconImg = PanelParts::Picture(icon, "gift_box", Palette::GIFT, false);
    GameObject* barBg = PanelParts::Box("barBg", g, 0, 0, 640, 64);
    PanelParts::Picture(barBg, "bar_bg", Palette::BAR_TRACK, false);
    GameObject* bar = PanelParts::Box("processBar", g, 0, 0, 640, 64);
    Image* fill = PanelParts::Picture(bar, "bar_fill", Palette::GREEN, false);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    // Empty, to match the "0 %" text below until the panel sets real values.
    fill->SetFillAmount(0);
    win->processBar = fill;
    win->processPercentTxt = d.Line("processPercentTxt", -80, 400, 80, "0 %", 52, g);

    // The escapes are the two UTF-8 bytes of the multiplication sign. The number is joined on from
    // WinPanel, so the caption follows the constant; digits typed straight after the last escape
    // would be read as part of it.
    win->claimBonusBtn = ClaimButton("claimBonusBtn", p, 0, -250, Dialog::Style::Main,
                                     "\xC3\x97" + std::to_string(WinPanel::BONUS_MULTIPLIER));
    win->claimBtn = ClaimButton("claimBtn", p, 0, -420, Dialog::Style::Claim, "CLAIM");
    // Enter takes the plain claim: the bonus asks for an advertisement.
    win->mainButton = win->claimBtn;
    // The advertisement badge stays the bonus button's last child, on its corner.
    Dialog::AdBadge(win->claimBonusBtn->transform(), 225, 62, 110, 72);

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
    // The sparkles come after the card in the tree and so lie over the claim buttons; not being a
    // hit target, they leave the presses to those buttons.
    burst->hitTarget = false;
    fx->AddComponent<UIParticleController>();

    Wiring::Check(win, {ENG_WIRED(win, claimBtn), ENG_WIRED(win, claimBonusBtn), ENG_WIRED(win, processGo),
        ENG_WIRED(win, processBar), ENG_WIRED(win, processPercentTxt), ENG_WIRED(win, iconImg),
        ENG_WIRED(win, compteleIcon), ENG_WIRED(win, mainButton)});
    d.root()->SetActive(false);
    return win;
}
