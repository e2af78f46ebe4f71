/*
 * Builds the settings popup: a card with three rows of the same shape, for music, sounds and
 * vibration, and a close button. Each row returns its switch, which the popup keeps in a field.
 * The switch holds two looks in the same place, one for on and one for off, and lists them for the
 * toggle to swap. The tree is hidden once the wiring has been checked.
 */
#include "scenes/setting_popup_layout.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/wiring.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/dialog.h"
#include "scenes/palette.h"
#include "scenes/panel_parts.h"
#include "ui/panels/setting_popup.h"
#include "ui/widgets/toggle_btn.h"

using namespace eng;

namespace {
// One row: the setting's icon and name on the left, its switch on the right.
ToggleBtn* Row(const std::string& field, Transform* panel, float y, const std::string& icon, Color iconColor,
               const std::string& caption) {
    // Measured from the row's centre, the icon spans -355 to -225, the caption -200 to 120 and the
    // switch 130 to 370, which is the row's right edge. A wider caption box would run under the
    // switch.
    GameObject* row = PanelParts::Box(field + "Row", panel, 0, y, 740, 170);
    PanelParts::Picture(PanelParts::Box("icon", row->transform(), -290, 0, 130, 130), icon, iconColor, false);
    Text* name = PanelParts::Label("caption", PanelParts::Box("captionBox", row->transform(), -40, 0, 320, 120)->transform(),
                                   caption, 60, Palette::INK);
    name->alignment = Text::Alignment::MiddleLeft;

    GameObject* sw = PanelParts::Box(field, row->transform(), 250, 0, 240, 120);
    // Transparent but still takes the pointer, while the on and off pictures do not, so a press
    // lands on the switch in either state.
    PanelParts::Picture(sw, "", Palette::CLEAR);  // the switch's hit area
    sw->AddComponent<Button>();
    auto* toggle = sw->AddComponent<ToggleBtn>();
    GameObject* on = PanelParts::Box("on", sw->transform(), 0, 0, 240, 120);
    PanelParts::Picture(on, "toggle_on", Palette::GREEN, false);
    PanelParts::Label("text", PanelParts::Box("label", on->transform(), -40, 0, 120, 100)->transform(), "ON", 44,
                      Palette::ON_COLOUR);
    GameObject* off = PanelParts::Box("off", sw->transform(), 0, 0, 240, 120);
    PanelParts::Picture(off, "toggle_off", Palette::GREY, false);
    PanelParts::Label("text", PanelParts::Box("label", off->transform(), 40, 0, 120, 100)->transform(), "OFF", 44,
                      Palette::ON_COLOUR);
    toggle->ons = {on};
    toggle->offs = {off};
    // Both looks cover the same area, so one has to be hidden; a new switch starts out showing on.
    off->SetActive(false);
    Wiring::Check(toggle, {ENG_WIRED(toggle, ons), ENG_WIRED(toggle, offs)});
    return toggle;
}
}  // namespace

SettingPopup* SettingPopupLayout::Build(Transform* parent) {
    Dialog d("SettingPopup", parent);
    auto* popup = d.Panel<SettingPopup>();
    Transform* p = d.Card(860, 900);
    d.Heading("header", "SETTINGS", Dialog::Title::Header, 640, 150, 400, 64);

    // Rows are 190 apart and 170 high, which leaves 20 between them. The first argument names the
    // switch object, and its row gets the same name with "Row" added.
    popup->toggleBgm = Row("toggleBgm", p, 170, "music_icon", Palette::HEADER_PINK, "Music");
    popup->toggleSfx = Row("toggleSfx", p, -20, "sound_icon", Palette::BLUE, "Sounds");
    popup->toggleVib = Row("toggleVib", p, -210, "vibrate_icon", Palette::YELLOW, "Vibration");

    popup->closeBtn = d.Close("closeBtn", 380, 400);
    // Copies the pointer, so it has to come after closeBtn is set.
    popup->mainButton = popup->closeBtn;  // nothing to confirm: Enter closes it
    Wiring::Check(popup, {ENG_WIRED(popup, toggleBgm), ENG_WIRED(popup, toggleSfx), ENG_WIRED(popup, toggleVib),
        ENG_WIRED(popup, closeBtn), ENG_WIRED(popup, mainButton)});
    d.root()->SetActive(false);
    return popup;
}
