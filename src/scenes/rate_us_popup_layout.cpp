/*
 * Builds the rate-us popup from the shared dialog parts: a card with a header, five stars, a
 * message and two buttons. The buttons are stored in the popup's fields, the wiring is checked,
 * and the whole tree is hidden before it is returned.
 */
#include "scenes/rate_us_popup_layout.h"
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/wiring.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/dialog.h"
#include "scenes/palette.h"
#include "scenes/panel_parts.h"
#include "ui/panels/rate_us_popup.h"

using namespace eng;

RateUsPopup* RateUsPopupLayout::Build(Transform* parent) {
    Dialog d("RateUsPopup", parent);
    auto* popup = d.Panel<RateUsPopup>();

    // The box pops in as a whole; both buttons are inside it, the rate button its child.
    Transform* b = d.Card(860, 1000, 40, "box");
    d.Heading("header", "ENJOYING TIPTOE?", Dialog::Title::Header, 640, 150, 440, 44);
    for (int i = 0; i < 5; ++i) {
        // Stars sit at x -280, -140, 0, 140 and 280, 20 apart at a width of 120; the second and
        // fourth are 20 higher, at 270.
        GameObject* star = PanelParts::Box("star" + std::to_string(i), b, (i - 2) * 140.f, 250 + (i % 2 == 0 ? 0 : 20), 120, 120);
        PanelParts::Picture(star, "star", Palette::STAR, false);
    }
    d.Line("message", 70, 700, 200, "The cat and the dog would love\nfive stars from you!", 42);
    popup->rateUsBtn = d.Action("rateUsBtn", Dialog::Style::Main, "RATE US", 0, -170, 560, 170);
    popup->noThanksBtn = d.Action("noThanksBtn", Dialog::Style::Second, "No, thanks", 0, -360, 420, 110, 46);

    // The layout itself does not assign mainButton, yet it has to be set by this point too.
    Wiring::Check(popup, {ENG_WIRED(popup, rateUsBtn), ENG_WIRED(popup, noThanksBtn), ENG_WIRED(popup, mainButton)});
    d.root()->SetActive(false);
    return popup;
}
