#include "scenes/start_unlock_daily_popup_layout.h"

#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/panel_parts.h"
#include "ui/panels/start_unlock_daily_popup.h"

using namespace eng;

namespace {
const Color INK = Color::Hex(0x2b2233);

GameObject* Group(const char* name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent, true);
    static_cast<RectTransform*>(go->transform())->Stretch();
    return go;
}
}  // namespace

StartUnlockDailyPopup* StartUnlockDailyPopupLayout::Build(Transform* parent) {
    GameObject* root = PanelParts::Backdrop("StartUnlockDailyPopup", parent);
    auto* popup = root->AddComponent<StartUnlockDailyPopup>();
    Transform* r = root->transform();

    GameObject* panel = PanelParts::Box("panel", r, 0, 0, 860, 860);
    PanelParts::Picture(panel, "panel", Color::Hex(0xfff4e0));
    Transform* p = panel->transform();
    GameObject* title = PanelParts::Box("title", p, 0, 350, 760, 190);
    PanelParts::Picture(title, "title_win", Color::Hex(0xbf962f))->hitTarget = false;
    PanelParts::Label("text", title->transform(), "DAILY LOGIN", 64, Color::white());

    GameObject* process = Group("process", p);
    Transform* pr = process->transform();
    PanelParts::Label("caption", PanelParts::Box("caption", pr, 0, 130, 760, 80)->transform(), "Days played", 52, INK);
    GameObject* gift = PanelParts::Box("gift", pr, 0, -10, 170, 170);
    PanelParts::Picture(gift, "gift_box", Color::Hex(0xd9c7ff))->hitTarget = false;
    GameObject* barBg = PanelParts::Box("barBg", pr, 0, -160, 640, 64);
    PanelParts::Picture(barBg, "bar_bg", Color::Hex(0x5b4e72))->hitTarget = false;
    GameObject* bar = PanelParts::Box("processBar", pr, 0, -160, 640, 64);
    Image* fill = PanelParts::Picture(bar, "bar_fill", Color::Hex(0x3fcf6a));
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->hitTarget = false;
    fill->SetFillAmount(0);
    popup->processBar = fill;
    GameObject* days = PanelParts::Box("progessTxt", pr, 0, -250, 600, 80);
    popup->progessTxt = PanelParts::Label("text", days->transform(), "", 56, INK);
    popup->process = process;

    GameObject* info = Group("info", p);
    Transform* in = info->transform();
    GameObject* glow = PanelParts::Box("glow", in, 0, 0, 440, 440);
    Image* rays = PanelParts::Picture(glow, "star", Color::Hex(0xffe28a));
    rays->color = Color(1, 0.9f, 0.55f, 0.55f);
    rays->hitTarget = false;
    GameObject* holder = PanelParts::Box("iconHolder", in, 0, 0, 160, 160);
    holder->transform()->localScale = {1.8f, 1.8f, 1};
    GameObject* icon = PanelParts::Box("icon", holder->transform(), 0, 0, 160, 160);
    popup->icon = PanelParts::Picture(icon, "gift_box", Color::Hex(0xd9c7ff));
    popup->icon->hitTarget = false;
    GameObject* name = PanelParts::Box("nameTxt", in, 0, -270, 760, 90);
    popup->nameTxt = PanelParts::Label("text", name->transform(), "", 64, INK);
    info->SetActive(false);
    popup->info = info;

    root->SetActive(false);
    return popup;
}
