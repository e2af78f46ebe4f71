/*
 * Builds the gift opening popup as two stages that share one spot: a closed gift, active at first,
 * and a hidden group with the glow, item picture and name for the reveal. A particle burst is
 * centred on the same point. UnlockItemPopup gets pointers to both stages and to the parts it
 * fills in, and the root is hidden once the wiring has been checked.
 */
#include "scenes/unlock_item_popup_layout.h"

#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/transform.h"
#include "platform/core/wiring.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/particle_burst.h"
#include "platform/ui/text.h"
#include "scenes/dialog.h"
#include "scenes/palette.h"
#include "scenes/panel_parts.h"
#include "ui/panels/unlock_item_popup.h"

using namespace eng;

UnlockItemPopup* UnlockItemPopupLayout::Build(Transform* parent) {
    Dialog d("UnlockItemPopup", parent);
    GameObject* root = d.root();
    // The dialog has already put an Image on the root; this popup only changes its colour.
    root->GetComponent<Image>()->color = Palette::DIM_DEEP;
    auto* popup = d.Panel<UnlockItemPopup>();
    Transform* r = root->transform();

    // The popup pulses giftGo around scale 1; the picture inside carries the size.
    GameObject* gift = PanelParts::Box("giftGo", r, 0, 80, 160, 160);
    GameObject* box = PanelParts::Box("gift", gift->transform(), 0, 0, 160, 160);
    // Makes the gift 160 * 3.2 = 512 across. Set on giftGo instead, this scale would be lost as
    // soon as the pulse wrote its own.
    box->transform()->localScale = {3.2f, 3.2f, 1};
    PanelParts::Picture(box, "gift_box", Palette::GIFT, false);
    popup->giftGo = gift;

    GameObject* group = PanelParts::Stretched("iconGo", r);
    Transform* g = group->transform();
    GameObject* glow = PanelParts::Box("glow", g, 0, 80, 640, 640);
    Image* rays = PanelParts::Picture(glow, "star", Palette::GLOW_BRIGHT, false);
    rays->color = Palette::GLOW_BRIGHT;
    GameObject* holder = PanelParts::Box("iconHolder", g, 0, 80, 160, 160);
    holder->transform()->localScale = {2.4f, 2.4f, 1};
    GameObject* icon = PanelParts::Box("itemIcon", holder->transform(), 0, 0, 160, 160);
    popup->itemIcon = PanelParts::Picture(icon, "gift_box", Palette::GIFT, false);
    GameObject* heading = PanelParts::Box("heading", g, 0, 520, 900, 120);
    PanelParts::Label("text", heading->transform(), "YOU GOT", 72, Palette::HEADING_GOLD);
    GameObject* name = PanelParts::Box("nameItemTxt", g, 0, -330, 900, 110);
    popup->nameItemTxt = PanelParts::Label("text", name->transform(), "", 80, Palette::ON_COLOUR);
    // Item names vary in length, so a long one shrinks to stay within the 900 by 110 box.
    popup->nameItemTxt->shrinkToFit = true;
    group->SetActive(false);
    popup->iconGo = group;

    // Added after both stages and centred at 80 like them, so the sparks are drawn over the gift
    // and the item.
    GameObject* burst = PanelParts::Box("vfxOpenGift", r, 0, 80, 10, 10);
    auto* vfx = burst->AddComponent<ParticleBurst>();
    vfx->sprite = Sprite::Find("UI", "particle");
    vfx->count = 40;
    vfx->lifetime = 1.6f;
    vfx->speedMin = 2;
    vfx->speedMax = 4.5f;
    vfx->gravity = -3;
    vfx->size = 0.3f;
    vfx->scale = 160;
    vfx->hitTarget = false;
    popup->vfxOpenGift = vfx;

    Wiring::Check(popup, {ENG_WIRED(popup, itemIcon), ENG_WIRED(popup, nameItemTxt), ENG_WIRED(popup, vfxOpenGift),
        ENG_WIRED(popup, iconGo), ENG_WIRED(popup, giftGo)});
    root->SetActive(false);
    return popup;
}
