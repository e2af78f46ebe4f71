/*
 * Assembles a popup from PanelParts pieces while remembering two things: the current card and the
 * panel component. The constructor makes the backdrop, Panel puts the component on it, and Card
 * makes the card that later pieces land in unless they are given a parent. The order of calls
 * matters: Panel has to come before the Main buttons it should record, and Card before the content
 * meant for it.
 */
#include "scenes/dialog.h"

#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/row_layout.h"
#include "platform/ui/text.h"
#include "scenes/palette.h"
#include "scenes/panel_parts.h"
#include "ui/base_panel.h"

using namespace eng;

Dialog::Dialog(const std::string& panelName, Transform* parent) : root_(PanelParts::Backdrop(panelName, parent)) {}

// An explicit parent wins, then the card, then the backdrop. A piece made before Card therefore
// stays on the backdrop; it is not moved when the card appears.
Transform* Dialog::Into(Transform* parent) const { return parent ? parent : card_ ? card_ : root_->transform(); }

Transform* Dialog::Card(float w, float h, float y, const std::string& name) {
    GameObject* card = PanelParts::Box(name, root_->transform(), 0, y, w, h);
    PanelParts::Picture(card, "panel", Palette::PAPER);
    // Calling Card again sends later pieces to the new card, while the earlier one keeps what it
    // already holds.
    card_ = card->transform();
    return card_;
}

GameObject* Dialog::Heading(const std::string& name, const std::string& text, Title kind, float w, float h, float y,
                            float fontSize) {
    GameObject* go = PanelParts::Box(name, Into(nullptr), 0, y, w, h);
    // The sprite and the colour are picked by two separate chains that must agree: Lose gives
    // "title_lose" with RIBBON_LOSE, and whatever is neither Win nor Lose takes the header pair.
    const char* sprite = kind == Title::Win ? "title_win" : kind == Title::Lose ? "title_lose" : "panel_header";
    Color fallback = kind == Title::Win ? Palette::RIBBON : kind == Title::Lose ? Palette::RIBBON_LOSE : Palette::HEADER_PINK;
    PanelParts::Picture(go, sprite, fallback, false);
    Text* t = PanelParts::Label("text", go->transform(), text, fontSize, Palette::ON_COLOUR);
    t->shrinkToFit = true;
    return go;
}

Text* Dialog::Line(const std::string& name, float y, float w, float h, const std::string& text, float fontSize,
                   Transform* parent) {
    GameObject* box = PanelParts::Box(name, Into(parent), 0, y, w, h);
    Text* t = PanelParts::Label("text", box->transform(), text, fontSize, Palette::INK);
    t->shrinkToFit = true;
    return t;
}

const char* Dialog::SpriteName(Style s) {
    // Fallback tests the styles in the same order, so a new style needs a case in both; without
    // one it turns out blue.
    return s == Style::Main ? "btn_green" : s == Style::Claim ? "btn_yellow" : "btn_blue";
}
Color Dialog::Fallback(Style s) { return s == Style::Main ? Palette::GREEN : s == Style::Claim ? Palette::YELLOW : Palette::BLUE; }

Button* Dialog::MakeButton(const std::string& name, Transform* parent, Style style, float x, float y, float w, float h) {
    return PanelParts::MakeButton(name, parent, x, y, w, h, SpriteName(style), Fallback(style));
}

GameObject* Dialog::AdBadge(Transform* parent, float x, float y, float w, float h, const std::string& name) {
    GameObject* badge = PanelParts::Box(name, parent, x, y, w, h);
    PanelParts::Picture(badge, "ad_badge", Palette::YELLOW, false);
    return badge;
}

Button* Dialog::Action(const std::string& name, Style style, const std::string& label, float x, float y, float w,
                       float h, float fontSize, Transform* parent) {
    Button* b = MakeButton(name, Into(parent), style, x, y, w, h);
    // Leaves a margin of 30 at each side and 10 above and below: a 420 by 140 button gets a 360 by
    // 120 label box, and longer text shrinks into it.
    GameObject* box = PanelParts::Box("label", b->transform(), 0, 0, w - 60, h - 20);
    PanelParts::Label("text", box->transform(), label, fontSize, Palette::ON_COLOUR)->shrinkToFit = true;
    // The last Main button made wins. Before Panel is called panel_ is null, and the button is
    // made but not recorded.
    if (style == Style::Main && panel_) panel_->mainButton = b;
    return b;
}

Button* Dialog::AdAction(const std::string& name, Style style, const std::string& label, float x, float y, float w,
                         float h, float fontSize, Transform* parent) {
    Button* b = MakeButton(name, Into(parent), style, x, y, w, h);
    auto* row = b->gameObject()->AddComponent<RowLayout>();
    row->spacing = 16;
    row->reversed = true;  // the badge, last in the tree, reads first
    // Room for the badge beside the label: at w 500 the label box is 300, and with the spacing of
    // 16 and the badge's default 120 that makes 436, leaving 32 at each side.
    GameObject* box = PanelParts::Box("label", b->transform(), 0, 0, w - 200, h - 20);
    PanelParts::Label("text", box->transform(), label, fontSize, Palette::ON_COLOUR)->shrinkToFit = true;
    AdBadge(b->transform(), 0, 0);  // the button's last child
    if (style == Style::Main && panel_) panel_->mainButton = b;
    return b;
}

Button* Dialog::Close(const std::string& name, float x, float y, float size, Transform* parent) {
    return PanelParts::MakeButton(name, Into(parent), x, y, size, size, "close", Palette::RED);
}
