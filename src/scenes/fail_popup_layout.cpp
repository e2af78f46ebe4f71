/*
 * Builds the popup shown when a level is lost: a card with its headings, a countdown ring and two
 * buttons. The dialog helper makes the card, lines and buttons, while PanelParts makes the ring.
 * The parts that change or get pressed later are stored in the popup's fields, which are checked
 * before the finished tree is hidden.
 */
#include "scenes/fail_popup_layout.h"

#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/wiring.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/dialog.h"
#include "scenes/palette.h"
#include "scenes/panel_parts.h"
#include "ui/panels/fail_popup.h"

using namespace eng;

FailPopup* FailPopupLayout::Build(Transform* parent) {
    Dialog d("FailPopup", parent);
    auto* popup = d.Panel<FailPopup>();
    Transform* p = d.Card(860, 1000);

    // The card's top band until the ribbon comes at the end of the offer.
    d.Line("caught", 440, 620, 80, "CAUGHT!", 56)->color = Palette::RIBBON_LOSE;
    popup->failTitle = d.Heading("failTitle", "LEVEL FAILED", Dialog::Title::Lose, 760, 190, 420);
    d.Line("question", 250, 760, 90, "Continue?", 70);

    GameObject* ringBg = PanelParts::Box("ringBg", p, 0, 20, 340, 340);
    Image* bg = PanelParts::Picture(ringBg, "ring", Palette::RING_TRACK, false);
    // The colour given to Picture stands in for a missing sprite; setting it here tints the
    // artist's ring as well.
    bg->color = Palette::RING_TRACK;
    // Same place and size as the track and made after it, so the fill lies exactly over it.
    GameObject* ring = PanelParts::Box("cdTimeImg", p, 0, 20, 340, 340);
    Image* fill = PanelParts::Picture(ring, "ring", Palette::RING_FILL, false);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Radial360;
    fill->fillOrigin = 2;  // drains from the top
    popup->cdTimeImg = fill;
    // Hangs from the fill's object, so the number moves and hides with the ring.
    popup->cdTimeTxt = PanelParts::Label("cdTimeTxt", ring->transform(), "5", 140, Palette::INK);

    // One parent for both buttons: hiding it leaves nothing to press in the last second.
    GameObject* buttons = PanelParts::Stretched("buttons", p);
    Transform* b = buttons->transform();
    popup->continueBtn = d.AdAction("continueBtn", Dialog::Style::Main, "CONTINUE", 0, -300, 560, 170, 60, b);
    popup->closeBtn = d.Close("closeBtn", 380, 450, 120, b);

    Wiring::Check(popup, {ENG_WIRED(popup, cdTimeImg), ENG_WIRED(popup, cdTimeTxt), ENG_WIRED(popup, continueBtn),
        ENG_WIRED(popup, closeBtn), ENG_WIRED(popup, failTitle), ENG_WIRED(popup, mainButton)});
    d.root()->SetActive(false);
    return popup;
}
