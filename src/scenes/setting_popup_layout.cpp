#include "scenes/setting_popup_layout.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/panel_parts.h"
#include "ui/panels/setting_popup.h"
#include "ui/widgets/toggle_btn.h"

using namespace eng;

namespace {
const Color INK = Color::Hex(0x2b2233);

// One row: the setting's icon and name on the left, its switch on the right.
ToggleBtn* Row(const std::string& field, Transform* panel, float y, const std::string& icon, Color iconColor,
               const std::string& caption) {
    GameObject* row = PanelParts::Box(field + "Row", panel, 0, y, 740, 170);
    PanelParts::Picture(PanelParts::Box("icon", row->transform(), -290, 0, 130, 130), icon, iconColor)->hitTarget =
        false;
    Text* name = PanelParts::Label("caption", PanelParts::Box("captionBox", row->transform(), -40, 0, 320, 120)->transform(),
                                   caption, 60, INK);
    name->alignment = Text::Alignment::MiddleLeft;

    GameObject* sw = PanelParts::Box(field, row->transform(), 250, 0, 240, 120);
    PanelParts::Picture(sw, "", Color(0, 0, 0, 0));  // the switch's hit area
    sw->AddComponent<Button>();
    auto* toggle = sw->AddComponent<ToggleBtn>();
    GameObject* on = PanelParts::Box("on", sw->transform(), 0, 0, 240, 120);
    PanelParts::Picture(on, "toggle_on", Color::Hex(0x3fcf6a))->hitTarget = false;
    PanelParts::Label("text", PanelParts::Box("label", on->transform(), -40, 0, 120, 100)->transform(), "ON", 44,
                      Color::white());
    GameObject* off = PanelParts::Box("off", sw->transform(), 0, 0, 240, 120);
    PanelParts::Picture(off, "toggle_off", Color::Hex(0x9aa7b8))->hitTarget = false;
    PanelParts::Label("text", PanelParts::Box("label", off->transform(), 40, 0, 120, 100)->transform(), "OFF", 44,
                      Color::white());
    toggle->ons = {on};
    toggle->offs = {off};
    off->SetActive(false);
    return toggle;
}
}  // namespace

SettingPopup* SettingPopupLayout::Build(Transform* parent) {
    GameObject* root = PanelParts::Backdrop("SettingPopup", parent);
    auto* popup = root->AddComponent<SettingPopup>();
    Transform* r = root->transform();

    GameObject* panel = PanelParts::Box("panel", r, 0, 0, 860, 900);
    PanelParts::Picture(panel, "panel", Color::Hex(0xfff4e0));
    Transform* p = panel->transform();
    GameObject* header = PanelParts::Box("header", p, 0, 400, 640, 150);
    PanelParts::Picture(header, "panel_header", Color::Hex(0xff7a94))->hitTarget = false;
    PanelParts::Label("text", header->transform(), "SETTINGS", 64, Color::white());

    popup->toggleBgm = Row("toggleBgm", p, 170, "music_icon", Color::Hex(0xff7a94), "Music");
    popup->toggleSfx = Row("toggleSfx", p, -20, "sound_icon", Color::Hex(0x4fa8ff), "Sounds");
    popup->toggleVib = Row("toggleVib", p, -210, "vibrate_icon", Color::Hex(0xffc93f), "Vibration");

    popup->closeBtn = PanelParts::MakeButton("closeBtn", p, 380, 400, 120, 120, "close", Color::Hex(0xff5a5a));
    root->SetActive(false);
    return popup;
}
