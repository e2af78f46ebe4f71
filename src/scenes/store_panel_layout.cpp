#include "scenes/store_panel_layout.h"

#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/skeleton_graphic.h"
#include "platform/ui/text.h"
#include "scenes/palette.h"
#include "scenes/panel_parts.h"
#include "ui/panels/store_panel.h"
#include "ui/widgets/notifi_btn.h"

using namespace eng;

namespace {

RectTransform* RectOf(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// Placed from the screen's lower-left corner, as the store's scene is drawn.
GameObject* At(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    GameObject* go = GameObject::Create(name, parent, true);
    RectTransform* rt = RectOf(go);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
    return go;
}

Image* Still(Image* img) {
    img->hitTarget = false;
    return img;
}

Text* Left(Text* t) {
    t->alignment = Text::Alignment::MiddleLeft;
    return t;
}

SkeletonGraphic* Figure(const std::string& name, Transform* parent, float x, float y, const std::string& skeleton,
                        float scale) {
    GameObject* go = At(name, parent, x, y, 10, 10);
    RectOf(go)->SetAnchors({0, 0}, {0, 0});
    RectOf(go)->localScale = {scale, scale, scale};
    auto* g = go->AddComponent<SkeletonGraphic>();
    g->Load("Skeletons/" + skeleton + "/" + skeleton + ".json", "Skeletons/" + skeleton);
    return g;
}
}  // namespace

StorePanel* StorePanelLayout::Build(Transform* parent) {
    GameObject* root = GameObject::Create("StorePanel", parent, true);
    RectOf(root)->Stretch();
    PanelParts::Picture(root, "store_bg", Palette::SAND);  // takes the pointer off the menu
    auto* store = root->AddComponent<StorePanel>();
    Transform* r = root->transform();

    // The scene: the keeper behind the counter on the right, the cat walking in from the left.
    // The stage's origin sits off the left edge so the cat's walk ends beside the counter.
    GameObject* stage = GameObject::Create("stage", r, true);
    RectTransform* srt = RectOf(stage);
    srt->SetAnchors({0, 0}, {0, 0});
    srt->pivot = {0, 0};
    srt->anchoredPosition = {-300, 460};
    srt->sizeDelta = {1380, 900};
    store->anim = Figure("anim", stage->transform(), 1140, 640, "shop_keeper", 1.1f);
    GameObject* counter = At("counter", stage->transform(), 1140, 640, 480, 280);
    Still(PanelParts::Picture(counter, "store_counter", Palette::COUNTER));
    store->character = Figure("character", stage->transform(), -291, 500, "cat", 1.4f);

    // Hangs from the top, as the back button and the gold do: a tall phone's extra height is below it.
    GameObject* title = At("title", r, 0, 0, 700, 175);
    RectOf(title)->SetAnchors({0.5f, 1}, {0.5f, 1});
    RectOf(title)->anchoredPosition = {0, -160};
    Still(PanelParts::Picture(title, "title_win", Palette::RIBBON));
    PanelParts::Label("text", title->transform(), "STORE", 70, Palette::ON_COLOUR);

    store->backBtn = PanelParts::MakeButton("backBtn", r, 0, 0, 120, 120, "close", Palette::RED);
    RectTransform* back = RectOf(store->backBtn->gameObject());
    back->SetAnchors({0, 1}, {0, 1});
    back->anchoredPosition = {90, -90};

    GameObject* gold = At("gold", r, 0, 0, 300, 100);
    RectOf(gold)->SetAnchors({1, 1}, {1, 1});
    RectOf(gold)->anchoredPosition = {-180, -90};
    Still(PanelParts::Picture(gold, "bar_bg", Palette::BAR_TRACK));
    Still(PanelParts::Picture(PanelParts::Box("goldIcon", gold->transform(), -110, 0, 84, 84), "gold_icon", Palette::COIN));
    GameObject* goldText = PanelParts::Box("goldTxt", gold->transform(), 40, 0, 190, 90);
    store->goldTxt = Left(PanelParts::Label("text", goldText->transform(), "0", 54, Palette::ON_COLOUR));

    PanelParts::Label("caption", At("caption", r, 540, 860, 900, 70)->transform(), "A surprise skin for gold!", 48, Palette::INK);

    // The buy button: coin and price.
    Button* buy = PanelParts::MakeButton("purchaseBtn", r, 0, 0, 620, 190, "btn_yellow", Palette::YELLOW);
    RectTransform* brt = RectOf(buy->gameObject());
    brt->SetAnchors({0, 0}, {0, 0});
    brt->anchoredPosition = {540, 700};
    Still(PanelParts::Picture(PanelParts::Box("coin", buy->transform(), -170, 4, 100, 100), "gold_icon", Palette::COIN));
    // Wide enough for SOLD OUT beside the coin.
    GameObject* price = PanelParts::Box("priceTxt", buy->transform(), 75, 4, 360, 150);
    store->priceTxt = PanelParts::Label("text", price->transform(), "0", 60, Palette::ON_COLOUR);
    store->purchaseBtn = buy;

    // The free gold: mark first (the button's child 0), then the ad badge, the amount and its coin.
    GameObject* ads = At("watchAdsBtn", r, 540, 440, 560, 170);
    PanelParts::Picture(ads, "btn_green", Palette::GREEN);
    store->watchAdsBtn = ads->AddComponent<NotifiBtn>();
    Still(PanelParts::Picture(PanelParts::Box("notifiIcon", ads->transform(), 262, 70, 56, 56), "notify_dot", Palette::MARK_RED));
    Still(PanelParts::Picture(PanelParts::Box("adBadge", ads->transform(), -180, 4, 120, 78), "ad_badge", Palette::YELLOW));
    GameObject* amount = PanelParts::Box("amountAdsTxt", ads->transform(), 40, 4, 220, 140);
    store->amountAdsTxt = PanelParts::Label("text", amount->transform(), "+0", 62, Palette::ON_COLOUR);
    Still(PanelParts::Picture(PanelParts::Box("coin", ads->transform(), 190, 4, 80, 80), "gold_icon", Palette::COIN));
    PanelParts::Label("freeGold", At("freeGold", r, 540, 570, 600, 60)->transform(), "Free gold", 44, Palette::INK);

    GameObject* cd = At("cdHolder", r, 540, 300, 500, 90);
    store->cdTxt = PanelParts::Label("cdTxt", cd->transform(), "05 : 00", 60, Palette::INK);

    root->SetActive(false);
    return store;
}
