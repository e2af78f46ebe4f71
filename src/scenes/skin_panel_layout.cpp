/*
 * Builds the skin collection screen as a tree of objects and returns its SkinPanel wired up. Build
 * first makes sure the cell, page and dot templates exist, then lays a sheet over the lower screen
 * with two sibling views: the main one with tabs, swiped pages, dots and side buttons, and the
 * item info view, which starts hidden. The helpers in the unnamed namespace create and dress
 * single elements, and Build and BuildInfoView store the results in the panel. The root is
 * switched off before the fields are filled, and the wiring check comes last.
 */
#include "scenes/skin_panel_layout.h"

#include <string>

#include "data/item_type.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/resources.h"
#include "platform/core/template.h"
#include "platform/core/transform.h"
#include "platform/core/wiring.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text.h"
#include "scenes/palette.h"
#include "scenes/panel_parts.h"
#include "ui/panels/skin_panel.h"
#include "ui/widgets/item_ui.h"
#include "ui/widgets/page_swiper.h"
#include "ui/widgets/tab_btn.h"
#include "ui/widgets/tab_group.h"

using namespace eng;

namespace {

constexpr const char* CELL_TEMPLATE = "UI/ItemCell";
constexpr const char* PAGE_TEMPLATE = "UI/SkinPage";
constexpr const char* DOT_TEMPLATE = "UI/PageDot";

constexpr float CELL = 220;
constexpr float GAP = 12;
constexpr int COLUMNS = 4;
// Four cells and the three gaps between them: 4 * 220 + 3 * 12 = 916. Pages, viewport and
// scrollbar width follow this value, but the heights of the tabs, dots and arrows are fixed
// numbers that do not.
constexpr float GRID = COLUMNS * CELL + (COLUMNS - 1) * GAP;  // one page, square
constexpr float SHEET_HEIGHT = 1330;                          // the characters stay in view above

// An element anchored to the bottom centre of its parent, (x, y) its centre from there.
GameObject* FromBottom(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    GameObject* go = GameObject::Create(name, parent, true);
    RectTransform* rt = PanelParts::RectOf(go);
    // Both anchors are the same point, so sizeDelta is the plain width and height, and the element
    // keeps its size and its distance from the bottom edge when the parent grows.
    rt->SetAnchors({0.5f, 0}, {0.5f, 0});
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
    return go;
}

// A small picture laid over a cell, tab or frame. It is not a hit target, so a press on the mark
// reaches the button beneath it instead of stopping there.
Image* Mark(const std::string& name, Transform* cell, float x, float y, float w, float h, const std::string& sprite,
            Color fallback) {
    GameObject* go = PanelParts::Box(name, cell, x, y, w, h);
    Image* img = PanelParts::Picture(go, sprite, fallback);
    img->hitTarget = false;
    return img;
}

// Each name is registered only if it is not found yet, so building the panel a second time keeps
// the first templates. The builders capture nothing and use only constants and static helpers, so
// they can run long after Build has returned.
void RegisterTemplates() {
    if (!Resources::FindTemplate(CELL_TEMPLATE))
        Resources::RegisterTemplate(CELL_TEMPLATE, [](Transform* parent) {
            GameObject* go = PanelParts::Box("cell", parent, 0, 0, CELL, CELL);
            PanelParts::Picture(go, "item_frame", Palette::ROW);
            go->AddComponent<Button>();
            auto* cell = go->AddComponent<ItemUI>();
            cell->baseImg = Sprite::Find("UI", "item_frame");
            cell->selectedImg = Sprite::Find("UI", "item_frame_selected");
            GameObject* icon = PanelParts::Box("icon", go->transform(), 0, 4, 160, 160);
            cell->icon = PanelParts::Picture(icon, "gift_box", Palette::GIFT);
            cell->icon->hitTarget = false;
            // The lock is left showing while the ad and notify marks start hidden, so a new cell
            // reads as a locked item until ItemUI changes it.
            cell->lockIcon = Mark("lockIcon", go->transform(), 62, -60, 72, 75, "lock", Palette::YELLOW)->gameObject();
            GameObject* ads = Mark("adsIcon", go->transform(), -58, 72, 88, 57, "ad_badge", Palette::YELLOW)->gameObject();
            ads->SetActive(false);
            cell->adsIcon = ads;
            GameObject* fresh = Mark("notifiIcon", go->transform(), 82, 82, 48, 48, "notify_dot", Palette::MARK_RED)->gameObject();
            fresh->SetActive(false);
            cell->notifiIcon = fresh;
            Wiring::Check(cell, {ENG_WIRED(cell, icon), ENG_WIRED(cell, lockIcon), ENG_WIRED(cell, adsIcon),
                ENG_WIRED(cell, notifiIcon)});
            return go;
        });
    if (!Resources::FindTemplate(PAGE_TEMPLATE))
        Resources::RegisterTemplate(PAGE_TEMPLATE, [](Transform* parent) {
            GameObject* go = PanelParts::Box("page", parent, 0, 0, GRID, GRID);
            // The grid places whatever is put under the page: a fifth cell wraps to a second row,
            // and four rows fill the square, so one page has room for 16 cells.
            auto* grid = go->AddComponent<GridLayout>();
            grid->columns = COLUMNS;
            grid->cellSize = {CELL, CELL};
            grid->spacing = {GAP, GAP};
            return go;
        });
    if (!Resources::FindTemplate(DOT_TEMPLATE))
        Resources::RegisterTemplate(DOT_TEMPLATE, [](Transform* parent) {
            GameObject* go = PanelParts::Box("dot", parent, 0, 0, 44, 44);
            PanelParts::Picture(go, "page_dot", Palette::TAB)->hitTarget = false;
            return go;
        });
}

// Makes one category tab. The type passed in ties the tab to a kind of item, while the name and
// the icon do not affect it. If the icon sprite is not found, the image is tinted with a palette
// colour in its place.
TabBtn* Tab(const std::string& name, Transform* row, float x, ItemType type, const std::string& iconName) {
    GameObject* go = PanelParts::Box(name, row, x, 0, 320, 128);
    PanelParts::Picture(go, "tab", Palette::TAB);
    auto* tab = go->AddComponent<TabBtn>();
    // Found by path like any button (scripts); the tab, added first, takes the click itself.
    go->AddComponent<Button>();
    tab->tabType = type;
    tab->tabIdleImg = Sprite::Find("UI", "tab");
    tab->tabActiveImg = Sprite::Find("UI", "tab_active");
    GameObject* icon = PanelParts::Box("icon", go->transform(), 0, -4, 104, 104);
    Image* img = icon->AddComponent<Image>();
    img->sprite = Sprite::Find("IconShop", iconName);
    if (!img->sprite) img->color = Palette::TAB_ICON;
    img->hitTarget = false;
    img->preserveAspect = true;
    GameObject* mark = Mark("notifiIcon", go->transform(), 130, 40, 48, 48, "notify_dot", Palette::MARK_RED)->gameObject();
    mark->SetActive(false);
    tab->notifiIcon = mark;
    Wiring::Check(tab, {ENG_WIRED(tab, notifiIcon)});
    return tab;
}

// A 130 by 130 button with its caption underneath. The caption is a child 50 high centred at -90,
// so its top is at -65, exactly the button's lower edge, and it moves and hides together with the
// button.
Button* RoundButton(const std::string& name, Transform* parent, float x, float y, const std::string& folder,
                    const std::string& sprite, const std::string& caption) {
    GameObject* go = FromBottom(name, parent, x, y, 130, 130);
    PanelParts::Picture(go, "btn_round", Palette::BLUE);
    auto* btn = go->AddComponent<Button>();
    GameObject* icon = PanelParts::Box("icon", go->transform(), 0, 4, 84, 84);
    Image* img = icon->AddComponent<Image>();
    img->sprite = Sprite::Find(folder, sprite);
    img->hitTarget = false;
    img->preserveAspect = true;
    GameObject* label = PanelParts::Box("caption", go->transform(), 0, -90, 240, 50);
    PanelParts::Label("text", label->transform(), caption, 38, Palette::INK);
    return btn;
}

// Fills in the view for one locked item. It is a sibling of mainPanel under the same content and
// ends up inactive, so the panel opens on the grid.
void BuildInfoView(SkinPanel* panel, Transform* sheet) {
    GameObject* info = PanelParts::Stretched("infoItemPopup", sheet);
    Transform* in = info->transform();
    GameObject* heading = FromBottom("heading", in, 0, SHEET_HEIGHT - 110, 760, 100);
    PanelParts::Label("text", heading->transform(), "LOCKED", 60, Palette::VIOLET);
    GameObject* frame = FromBottom("frame", in, 0, 860, 360, 360);
    PanelParts::Picture(frame, "item_frame", Palette::ROW)->hitTarget = false;
    GameObject* holder = PanelParts::Box("iconHolder", frame->transform(), 0, 6, 160, 160);
    holder->transform()->localScale = {1.8f, 1.8f, 1};
    GameObject* icon = PanelParts::Box("icon", holder->transform(), 0, 0, 160, 160);
    panel->icon = PanelParts::Picture(icon, "gift_box", Palette::GIFT);
    panel->icon->hitTarget = false;
    Mark("lock", frame->transform(), 120, -120, 96, 100, "lock", Palette::YELLOW);
    GameObject* name = FromBottom("itemNameTxt", in, 0, 600, 900, 100);
    panel->itemNameTxt = PanelParts::Label("text", name->transform(), "", 72, Palette::INK);

    // The bar's parent is the progress group, shown or hidden as a whole.
    GameObject* progress = FromBottom("progress", in, 0, 400, 900, 260);
    Transform* pr = progress->transform();
    GameObject* barBg = PanelParts::Box("barBg", pr, 0, 50, 700, 70);
    PanelParts::Picture(barBg, "bar_bg", Palette::BAR_TRACK)->hitTarget = false;
    GameObject* bar = PanelParts::Box("processImg", pr, 0, 50, 700, 70);
    Image* fill = PanelParts::Picture(bar, "bar_fill", Palette::GREEN);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->hitTarget = false;
    panel->processImg = fill;
    GameObject* text = PanelParts::Box("processTxt", pr, 0, -60, 900, 80);
    panel->processTxt = PanelParts::Label("text", text->transform(), "", 52, Palette::INK);

    // Centred at 400 like the progress group, so the two share one place: the group spans 270 to
    // 530 and the button 320 to 480. With both active the button would lie over the bar and its
    // text.
    GameObject* store = FromBottom("buyFromShopBtn", in, 0, 400, 520, 160);
    PanelParts::Picture(store, "btn_yellow", Palette::YELLOW);
    panel->buyFromShopBtn = store->AddComponent<Button>();
    GameObject* storeIcon = PanelParts::Box("icon", store->transform(), -170, 4, 110, 110);
    PanelParts::Picture(storeIcon, "store_icon", Palette::GREEN)->hitTarget = false;
    GameObject* storeText = PanelParts::Box("label", store->transform(), 50, 0, 360, 150);
    PanelParts::Label("text", storeText->transform(), "IN STORE", 60, Palette::ROW);
    info->SetActive(false);
    panel->infoItemPopup = info;
}
}  // namespace

SkinPanel* SkinPanelLayout::Build(Transform* parent) {
    RegisterTemplates();
    GameObject* root = PanelParts::Stretched("SkinPanel", parent);
    Transform* r = root->transform();

    // The sheet over the lower part of the screen; the cat or the dog shows above it.
    GameObject* sheet = GameObject::Create("sheet", r, true);
    RectTransform* sheetRect = PanelParts::RectOf(sheet);
    sheetRect->SetAnchors({0, 0}, {1, 0});
    sheetRect->pivot = {0.5f, 0};
    sheetRect->anchoredPosition = {0, -40};
    // The sheet is 40 taller than its visible height and sunk by the same 40, so its top edge
    // lands at 1330 and its lower edge stays below the parent's. The zero width means no
    // difference from the anchors, which span the full parent.
    sheetRect->sizeDelta = {0, SHEET_HEIGHT + 40};
    GameObject* sheetBg = PanelParts::Stretched("bg", sheet->transform());
    PanelParts::Picture(sheetBg, "panel", Palette::SHEET);
    // Every field is wired before the panel wakes, which is when it looks up its pager and tabs.
    auto* panel = root->AddComponent<SkinPanel>();
    // This line makes that hold: the root is off while the rest is built, so it must stay ahead of
    // the child objects and their components.
    root->SetActive(false);

    GameObject* content = GameObject::Create("content", sheet->transform(), true);
    RectTransform* contentRect = PanelParts::RectOf(content);
    contentRect->Stretch(0, 40, 0, 0);
    Transform* c = content->transform();

    GameObject* main = PanelParts::Stretched("mainPanel", c);
    Transform* m = main->transform();
    panel->mainPanel = main;

    GameObject* tabs = FromBottom("tabs", m, 0, SHEET_HEIGHT - 80, 1000, 128);
    tabs->AddComponent<TabGroup>();
    Tab("catTab", tabs->transform(), -330, ItemType::PlayerSkin, "cat_1");
    Tab("accTab", tabs->transform(), 0, ItemType::EnermyAcc, "acc_1");
    Tab("dogTab", tabs->transform(), 330, ItemType::EnermySkin, "boss_1");

    // The scroll view: a masked viewport over a row of pages that the pager moves.
    GameObject* view = FromBottom("viewport", m, 0, 250 + GRID / 2, GRID, GRID);
    view->AddComponent<UIMask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->inertia = false;
    GameObject* pages = GameObject::Create("pages", view->transform(), true);
    RectTransform* pagesRect = PanelParts::RectOf(pages);
    // Anchored and pivoted at the viewport's top left, so the first page fills the view at
    // position 0 and the row grows to the right as pages are added.
    pagesRect->SetAnchors({0, 1}, {0, 1});
    pagesRect->pivot = {0, 1};
    pagesRect->anchoredPosition = {0, 0};
    pagesRect->sizeDelta = {GRID, GRID};
    auto* row = pages->AddComponent<GridLayout>();
    // Keeps the pages on one line: up to 64 stand side by side, and a 65th would wrap to a second
    // row below the viewport, out of sight behind the mask.
    row->columns = 64;
    row->cellSize = {GRID, GRID};
    row->fitContent = true;
    scroll->content = pagesRect;
    GameObject* bar = FromBottom("scrollBar", m, 0, 236, GRID, 6);
    auto* scrollBar = bar->AddComponent<Scrollbar>();
    // The ScrollRect and the PageSwiper share this one scrollbar, so both work from the same
    // scroll position; a replacement has to be given to both.
    scroll->horizontalScrollbar = scrollBar;
    auto* swiper = pages->AddComponent<PageSwiper>();
    swiper->scrollBar = scrollBar;
    swiper->selectedPoint = Sprite::Find("UI", "page_dot_active");
    swiper->basePoint = Sprite::Find("UI", "page_dot");
    panel->tabTrf = pages->transform();

    GameObject* dots = FromBottom("tabPointsTrf", m, 0, 190, 600, 50);
    auto* dotRow = dots->AddComponent<GridLayout>();
    // A row of n dots is n * 44 + (n - 1) * 14 wide. The arrows' inner edges at -202 and 202 leave
    // 404 between them, so seven dots (392) fit and an eighth (450) would reach the arrows.
    dotRow->columns = 16;
    dotRow->cellSize = {44, 44};
    dotRow->spacing = {14, 0};
    dotRow->fitContent = true;
    panel->tabPointsTrf = dots->transform();
    GameObject* prev = FromBottom("prevBtn", m, -250, 190, 96, 96);
    PanelParts::Picture(prev, "arrow_left", Palette::YELLOW);
    swiper->prevBtn = prev->AddComponent<Button>();
    GameObject* next = FromBottom("nextBtn", m, 250, 190, 96, 96);
    PanelParts::Picture(next, "arrow_right", Palette::YELLOW);
    swiper->nextBtn = next->AddComponent<Button>();

    panel->rdBtn = RoundButton("rdBtn", m, -380, 150, "UI", "dice", "Random");
    // The dog's bare look is the catalogue's own "no accessory" icon.
    panel->noneBtn = RoundButton("noneBtn", m, 380, 150, "IconShop", "default", "None");
    panel->noneBtn->gameObject()->SetActive(false);

    BuildInfoView(panel, c);

    // Placed under the content and not under mainPanel, so it stays when mainPanel is hidden for
    // the info view. Created after both views, it is drawn over them.
    GameObject* close = FromBottom("closeBtn", c, 440, SHEET_HEIGHT - 20, 110, 110);
    PanelParts::Picture(close, "close", Palette::RED);
    panel->closeBtn = close->AddComponent<Button>();

    panel->itemPrefab = Resources::FindTemplate(CELL_TEMPLATE);
    panel->tabPrefab = Resources::FindTemplate(PAGE_TEMPLATE);
    panel->tabSelectedPoint = Resources::FindTemplate(DOT_TEMPLATE);
    Wiring::Check(swiper, {ENG_WIRED(swiper, scrollBar), ENG_WIRED(swiper, prevBtn), ENG_WIRED(swiper, nextBtn)});
    Wiring::Check(panel, {ENG_WIRED(panel, mainPanel), ENG_WIRED(panel, tabTrf), ENG_WIRED(panel, tabPointsTrf),
        ENG_WIRED(panel, rdBtn), ENG_WIRED(panel, noneBtn), ENG_WIRED(panel, closeBtn), ENG_WIRED(panel, itemPrefab),
        ENG_WIRED(panel, tabPrefab), ENG_WIRED(panel, tabSelectedPoint), ENG_WIRED(panel, infoItemPopup),
        ENG_WIRED(panel, itemNameTxt), ENG_WIRED(panel, icon), ENG_WIRED(panel, buyFromShopBtn),
        ENG_WIRED(panel, processImg), ENG_WIRED(panel, processTxt)});
    return panel;
}
