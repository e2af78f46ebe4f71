#include "scenes/reward_panel_layout.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/wiring.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/dialog.h"
#include "scenes/palette.h"
#include "scenes/panel_parts.h"
#include "ui/panels/reward_panel.h"

using namespace eng;

RewardPanel* RewardPanelLayout::Build(Transform* parent) {
    Dialog d("RewardPanel", parent);
    auto* reward = d.Panel<RewardPanel>();
    Transform* p = d.Card(860, 1040);

    // What the card's top band says when the ribbon is not shown (the very first gift): drawn
    // first, so the ribbon covers it whenever it is there.
    d.Line("firstGift", 448, 620, 80, "A GIFT FOR YOU!", 52)->color = Palette::VIOLET;
    reward->title = d.Heading("title", "NEW ITEM!", Dialog::Title::Win, 760, 190, 430, 68);

    GameObject* glow = PanelParts::Box("glow", p, 0, 140, 460, 460);
    Image* rays = PanelParts::Picture(glow, "star", Palette::GLOW, false);
    rays->color = Palette::GLOW;
    // The icon keeps its own size; the holder makes it read from across the room.
    GameObject* holder = PanelParts::Box("iconHolder", p, 0, 140, 160, 160);
    holder->transform()->localScale = {1.9f, 1.9f, 1};
    GameObject* icon = PanelParts::Box("rewardIcon", holder->transform(), 0, 0, 160, 160);
    reward->rewardIcon = PanelParts::Picture(icon, "gift_box", Palette::GIFT, false);

    reward->nameTxt = d.Line("nameTxt", -150, 760, 90, "", 66);
    // The advertisement mark stays the claim button's last child; CLAIM is centred without it.
    reward->claimBtn = d.AdAction("claimBtn", Dialog::Style::Main, "CLAIM", 0, -300, 500, 160, 66);
    Button* noThanks = d.Action("noThanksBtn", Dialog::Style::Second, "NO, THANKS", 0, -445, 380, 96, 44);
    noThanks->gameObject()->SetActive(false);
    reward->noThanksBtn = noThanks;

    Wiring::Check(reward, {ENG_WIRED(reward, claimBtn), ENG_WIRED(reward, noThanksBtn), ENG_WIRED(reward, rewardIcon),
        ENG_WIRED(reward, nameTxt), ENG_WIRED(reward, title), ENG_WIRED(reward, mainButton)});
    d.root()->SetActive(false);
    return reward;
}
