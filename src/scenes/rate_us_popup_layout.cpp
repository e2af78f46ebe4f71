#include "scenes/rate_us_popup_layout.h"
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/panel_parts.h"
#include "ui/panels/rate_us_popup.h"

using namespace eng;

namespace {
const Color INK = Color::Hex(0x2b2233);
}

RateUsPopup* RateUsPopupLayout::Build(Transform* parent) {
    GameObject* root = PanelParts::Backdrop("RateUsPopup", parent);
    auto* popup = root->AddComponent<RateUsPopup>();
    Transform* r = root->transform();

    // The box pops in as a whole; the rate button is its child.
    GameObject* box = PanelParts::Box("box", r, 0, 60, 860, 860);
    PanelParts::Picture(box, "panel", Color::Hex(0xfff4e0));
    Transform* b = box->transform();
    GameObject* header = PanelParts::Box("header", b, 0, 370, 640, 150);
    PanelParts::Picture(header, "panel_header", Color::Hex(0xff7a94))->hitTarget = false;
    PanelParts::Label("text", header->transform(), "ENJOYING TIPTOE?", 44, Color::white());

    for (int i = 0; i < 5; ++i) {
        GameObject* star = PanelParts::Box("star" + std::to_string(i), b, (i - 2) * 140.f, 170 + (i % 2 == 0 ? 0 : 20), 120, 120);
        PanelParts::Picture(star, "star", Color::Hex(0xffd23f))->hitTarget = false;
    }
    PanelParts::Label("text", PanelParts::Box("message", b, 0, -10, 700, 200)->transform(),
                      "The cat and the dog would love\nfive stars from you!", 42, INK);

    Button* rate = PanelParts::MakeButton("rateUsBtn", b, 0, -250, 560, 170, "btn_green", Color::Hex(0x3fcf6a));
    PanelParts::Label("text", rate->transform(), "RATE US", 66, Color::white());
    popup->rateUsBtn = rate;

    Button* no = PanelParts::MakeButton("noThanksBtn", r, 0, -500, 420, 110, "btn_blue", Color::Hex(0x4fa8ff));
    PanelParts::Label("text", no->transform(), "No, thanks", 46, Color::white());
    popup->noThanksBtn = no;

    root->SetActive(false);
    return popup;
}
