/*
 * Builds the daily login popup: a dialog card carrying two full-size groups, one for progress
 * towards a gift and one that presents an item. The progress group is left active and the info
 * group starts hidden, so the popup opens on the bar. Pointers are stored in the popup as the
 * parts are made, then checked, and the root is hidden last.
 */
#include "scenes/start_unlock_daily_popup_layout.h"

#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/transform.h"
#include "platform/core/wiring.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/dialog.h"
#include "scenes/palette.h"
#include "scenes/panel_parts.h"
#include "ui/panels/start_unlock_daily_popup.h"

using namespace eng;

StartUnlockDailyPopup* StartUnlockDailyPopupLayout::Build(Transform* parent) {
    Dialog d("StartUnlockDailyPopup", parent);
    auto* popup = d.Panel<StartUnlockDailyPopup>();
    Transform* p = d.Card(860, 860);
    d.Heading("title", "DAILY LOGIN", Dialog::Title::Win, 760, 190, 350, 64);

    GameObject* process = PanelParts::Stretched("process", p);
    Transform* pr = process->transform();
    d.Line("caption", 130, 760, 80, "Days played", 52, pr);
    GameObject* gift = PanelParts::Box("gift", pr, 0, -10, 170, 170);
    PanelParts::Picture(gift, "gift_box", Palette::GIFT, false);
    GameObject* barBg = PanelParts::Box("barBg", pr, 0, -160, 640, 64);
    PanelParts::Picture(barBg, "bar_bg", Palette::BAR_TRACK, false);
    GameObject* bar = PanelParts::Box("processBar", pr, 0, -160, 640, 64);
    Image* fill = PanelParts::Picture(bar, "bar_fill", Palette::GREEN, false);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->SetFillAmount(0);
    popup->processBar = fill;
    popup->progessTxt = d.Line("progessTxt", -250, 600, 80, "", 56, pr);
    popup->process = process;

    // Stretched over the same card as the process group, with its glow and icon where the gift
    // stands, so only one of the two can be read at a time.
    GameObject* info = PanelParts::Stretched("info", p);
    Transform* in = info->transform();
    GameObject* glow = PanelParts::Box("glow", in, 0, 0, 440, 440);
    Image* rays = PanelParts::Picture(glow, "star", Palette::GLOW, false);
    rays->color = Palette::GLOW;
    GameObject* holder = PanelParts::Box("iconHolder", in, 0, 0, 160, 160);
    // The holder carries the enlargement, 160 * 1.8 = 288 within the 440 glow, and the icon inside
    // keeps its own size and scale.
    holder->transform()->localScale = {1.8f, 1.8f, 1};
    GameObject* icon = PanelParts::Box("icon", holder->transform(), 0, 0, 160, 160);
    popup->icon = PanelParts::Picture(icon, "gift_box", Palette::GIFT, false);
    popup->nameTxt = d.Line("nameTxt", -270, 760, 90, "", 64, in);
    info->SetActive(false);
    popup->info = info;

    Wiring::Check(popup, {ENG_WIRED(popup, process), ENG_WIRED(popup, info), ENG_WIRED(popup, nameTxt),
        ENG_WIRED(popup, progessTxt), ENG_WIRED(popup, processBar), ENG_WIRED(popup, icon)});
    d.root()->SetActive(false);
    return popup;
}
