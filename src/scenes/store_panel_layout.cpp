/*
 * Builds the store screen: a full background, a small stage with the keeper, the counter and the
 * cat, and over it the title, gold, buy button and free gold button. At places elements from the
 * lower left corner, and those that must hang from the top are anchored again afterwards. Creation
 * order is also drawing order, so the background comes first. StorePanel receives the parts it
 * will change, and the root is hidden once the wiring has been checked.
 */
#include "scenes/store_panel_layout.h"

#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/wiring.h"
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

// Placed from the screen's lower-left corner, as the store's scene is drawn.
GameObject* At(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    // Both anchors are the corner itself, so positions do not shift with the screen's size. The
    // pivot makes x the element's centre, which is why 540 stands for the middle of a 1080 wide
    // screen.
    GameObject* go = GameObject::Create(name, parent, true);
    RectTransform* rt = PanelParts::RectOf(go);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
    return go;
}

Text* Left(Text* t) {
    t->alignment = Text::Alignment::MiddleLeft;
    return t;
}

// The folder and the file share one name, so "cat" loads Skeletons/cat/cat.json with Skeletons/cat
// as its folder. The 10 by 10 rectangle only marks a point; the scale is what sets how large the
// figure appears.
SkeletonGraphic* Figure(const std::string& name, Transform* parent, float x, float y, const std::string& skeleton,
                        float scale) {
    GameObject* go = At(name, parent, x, y, 10, 10);
    PanelParts::RectOf(go)->SetAnchors({0, 0}, {0, 0});
    PanelParts::RectOf(go)->localScale = {scale, scale, scale};
    auto* g = go->AddComponent<SkeletonGraphic>();
    g->Load("Skeletons/" + skeleton + "/" + skeleton + ".json", "Skeletons/" + skeleton);
    return g;
}
}  // namespace

StorePanel* StorePanelLayout::Build(Transform* parent) {
    GameObject* root = PanelParts::Stretched("StorePanel", parent);
    PanelParts::Picture(root, "store_bg", Palette::SAND);  // takes the pointer off the menu
    auto* store = root->AddComponent<StorePanel>();
    Transform* r = root->transform();

    // The scene: the keeper behind the counter on the right, the cat walking in from the left.
    // The stage's origin sits off the left edge so the cat's walk ends beside the counter.
    GameObject* stage = GameObject::Create("stage", r, true);
    RectTransform* srt = PanelParts::RectOf(stage);
    srt->SetAnchors({0, 0}, {0, 0});
    srt->pivot = {0, 0};
    // Stage positions become screen positions by adding this offset: the counter's centre at 1140
    // lands at 840, and being 480 wide it ends at 1080.
    srt->anchoredPosition = {-300, 460};
    srt->sizeDelta = {1380, 900};
    store->anim = Figure("anim", stage->transform(), 1140, 640, "shop_keeper", 1.1f);
    // Added between the two figures, so it is drawn over the keeper and under the cat.
    GameObject* counter = At("counter", stage->transform(), 1140, 640, 480, 280);
    PanelParts::Picture(counter, "store_counter", Palette::COUNTER, false);
    // Starts at -291 - 300 = -591 on the screen, well off the left edge. Its height of 500 is the
    // counter's lower edge, 640 - 140.
    store->character = Figure("character", stage->transform(), -291, 500, "cat", 1.4f);

    // Hangs from the top, as the back button and the gold do: a tall phone's extra height is below it.
    GameObject* title = At("title", r, 0, 0, 700, 175);
    // The zeros passed to At are overwritten here: with the anchors moved to the top centre, the
    // position is measured down from the top edge instead of up from the bottom.
    PanelParts::RectOf(title)->SetAnchors({0.5f, 1}, {0.5f, 1});
    PanelParts::RectOf(title)->anchoredPosition = {0, -160};
    PanelParts::Picture(title, "title_win", Palette::RIBBON, false);
    PanelParts::Label("text", title->transform(), "STORE", 70, Palette::ON_COLOUR);

    store->backBtn = PanelParts::MakeButton("backBtn", r, 0, 0, 120, 120, "close", Palette::RED);
    RectTransform* back = PanelParts::RectOf(store->backBtn->gameObject());
    back->SetAnchors({0, 1}, {0, 1});
    back->anchoredPosition = {90, -90};

    GameObject* gold = At("gold", r, 0, 0, 300, 100);
    PanelParts::RectOf(gold)->SetAnchors({1, 1}, {1, 1});
    // Measured back from the top right corner: a centre at -180 with a half width of 150 leaves a
    // margin of 30.
    PanelParts::RectOf(gold)->anchoredPosition = {-180, -90};
    PanelParts::Picture(gold, "bar_bg", Palette::BAR_TRACK, false);
    PanelParts::Picture(PanelParts::Box("goldIcon", gold->transform(), -110, 0, 84, 84), "gold_icon", Palette::COIN, false);
    GameObject* goldText = PanelParts::Box("goldTxt", gold->transform(), 40, 0, 190, 90);
    // Left aligned so a growing amount extends away from the coin: the coin ends at -110 + 42 =
    // -68 and the text box begins at 40 - 95 = -55.
    store->goldTxt = Left(PanelParts::Label("text", goldText->transform(), "0", 54, Palette::ON_COLOUR));

    PanelParts::Label("caption", At("caption", r, 540, 860, 900, 70)->transform(), "A surprise skin for gold!", 48, Palette::INK);

    // The buy button: coin and price.
    Button* buy = PanelParts::MakeButton("purchaseBtn", r, 0, 0, 620, 190, "btn_yellow", Palette::YELLOW);
    RectTransform* brt = PanelParts::RectOf(buy->gameObject());
    brt->SetAnchors({0, 0}, {0, 0});
    brt->anchoredPosition = {540, 700};
    PanelParts::Picture(PanelParts::Box("coin", buy->transform(), -170, 4, 100, 100), "gold_icon", Palette::COIN, false);
    // Wide enough for SOLD OUT beside the coin.
    GameObject* price = PanelParts::Box("priceTxt", buy->transform(), 75, 4, 360, 150);
    store->priceTxt = PanelParts::Label("text", price->transform(), "0", 60, Palette::ON_COLOUR);
    store->purchaseBtn = buy;

    // The free gold: mark first (the button's child 0), then the ad badge, the amount and its coin.
    GameObject* ads = At("watchAdsBtn", r, 540, 440, 560, 170);
    PanelParts::Picture(ads, "btn_green", Palette::GREEN);
    store->watchAdsBtn = ads->AddComponent<NotifiBtn>();
    PanelParts::Picture(PanelParts::Box("notifiIcon", ads->transform(), 262, 70, 56, 56), "notify_dot", Palette::MARK_RED, false);
    PanelParts::Picture(PanelParts::Box("adBadge", ads->transform(), -180, 4, 120, 78), "ad_badge", Palette::YELLOW, false);
    GameObject* amount = PanelParts::Box("amountAdsTxt", ads->transform(), 40, 4, 220, 140);
    store->amountAdsTxt = PanelParts::Label("text", amount->transform(), "+0", 62, Palette::ON_COLOUR);
    PanelParts::Picture(PanelParts::Box("coin", ads->transform(), 190, 4, 80, 80), "gold_icon", Palette::COIN, false);
    PanelParts::Label("freeGold", At("freeGold", r, 540, 570, 600, 60)->transform(), "Free gold", 44, Palette::INK);

    GameObject* cd = At("cdHolder", r, 540, 300, 500, 90);
    store->cdTxt = PanelParts::Label("cdTxt", cd->transform(), "05 : 00", 60, Palette::INK);

    Wiring::Check(store, {ENG_WIRED(store, purchaseBtn), ENG_WIRED(store, backBtn), ENG_WIRED(store, watchAdsBtn),
        ENG_WIRED(store, priceTxt), ENG_WIRED(store, amountAdsTxt), ENG_WIRED(store, cdTxt),
        ENG_WIRED(store, goldTxt), ENG_WIRED(store, anim), ENG_WIRED(store, character)});
    root->SetActive(false);
    return store;
}
