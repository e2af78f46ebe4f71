/*
 * Builds the daily reward popup as a tree of UI objects: a card with a title, a hint, a masked
 * scrolling list and an OK button. Build registers the row builder as a template first, then gives
 * the popup that template and an empty container for the rows. A row comes out with blank texts
 * and an empty day bar, and its changing parts are reached through the fields of its DailyReward
 * component. Both builders finish by passing those fields to Wiring::Check.
 */
#include "scenes/daily_reward_layout.h"

#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/resources.h"
#include "platform/core/template.h"
#include "platform/core/wiring.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "scenes/dialog.h"
#include "scenes/palette.h"
#include "scenes/panel_parts.h"
#include "ui/panels/daily_reward_popup.h"
#include "ui/widgets/daily_reward.h"

using namespace eng;

namespace {
constexpr float ROW_W = 800;
// Twenty units less than the popup's row height, so rows set one ROW_HEIGHT apart show a gap of 20
// between them.
constexpr float ROW_H = DailyRewardPopup::ROW_HEIGHT - 20;

// One row: icon on the left, name over the day bar, the marks on the right.
GameObject* BuildRow(Transform* parent) {
    GameObject* go = GameObject::Create("DailyReward", parent, true);
    RectTransform* rt = PanelParts::RectOf(go);
    // Anchors and pivot both sit at the top centre, so a row's position is measured from its
    // parent's top edge to its own, and rows further down have a more negative y.
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {ROW_W, ROW_H};
    PanelParts::Picture(go, "row_bg", Palette::ROW);
    go->AddComponent<Button>();
    auto* row = go->AddComponent<DailyReward>();
    Transform* r = go->transform();

    GameObject* frame = PanelParts::Box("iconFrame", r, -300, 0, 150, 150);
    PanelParts::Picture(frame, "item_frame", Palette::ICON_FRAME, false);
    GameObject* icon = PanelParts::Box("rewardImg", frame->transform(), 0, 4, 130, 130);
    row->rewardImg = PanelParts::Picture(icon, "gift_box", Palette::GIFT, false);

    GameObject* name = PanelParts::Box("itemNameTxt", r, 40, 38, 480, 64);
    row->itemNameTxt = PanelParts::Label("text", name->transform(), "", 46, Palette::INK);
    row->itemNameTxt->shrinkToFit = true;
    row->itemNameTxt->alignment = Text::Alignment::MiddleLeft;

    GameObject* process = PanelParts::Box("process", r, 40, -36, 480, 56);
    // The track and the fill below use the same position and size, so the fill covers the track
    // exactly as it grows. Change both together.
    GameObject* barBg = PanelParts::Box("barBg", process->transform(), -90, 0, 300, 44);
    PanelParts::Picture(barBg, "bar_bg", Palette::BAR_TRACK, false);
    GameObject* bar = PanelParts::Box("processImg", process->transform(), -90, 0, 300, 44);
    Image* fill = PanelParts::Picture(bar, "bar_fill", Palette::GREEN, false);
    // A filled image shows a share of its picture from 0 to 1 and keeps its box, so progress is
    // set through the fill amount and not the width.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->SetFillAmount(0);
    row->processImg = fill;
    GameObject* day = PanelParts::Box("dayTxt", process->transform(), 170, 0, 200, 56);
    row->dayTxt = PanelParts::Label("text", day->transform(), "", 34, Palette::INK);
    row->dayTxt->alignment = Text::Alignment::MiddleRight;

    GameObject* ads = Dialog::AdBadge(r, 300, -20, 150, 98, "adsIcon");
    // The CLAIM label is a child of the badge, so switching adsIcon on or off takes the label with
    // it.
    GameObject* claim = PanelParts::Box("claim", ads->transform(), 0, 70, 160, 44);
    PanelParts::Label("text", claim->transform(), "CLAIM", 34, Palette::CLAIM_GREEN);
    row->adsIcon = ads;
    // Centred at x 300 like the badge, so the two marks would overlap if both were active.
    GameObject* check = PanelParts::Box("checkedIcon", r, 300, 0, 120, 120);
    PanelParts::Picture(check, "check", Palette::GREEN, false);
    row->checkedIcon = check;
    Wiring::Check(row, {ENG_WIRED(row, processImg), ENG_WIRED(row, rewardImg), ENG_WIRED(row, dayTxt),
        ENG_WIRED(row, itemNameTxt), ENG_WIRED(row, adsIcon), ENG_WIRED(row, checkedIcon)});
    return go;
}
}  // namespace

DailyRewardPopup* DailyRewardLayout::Build(Transform* parent) {
    if (!Resources::FindTemplate(ROW_TEMPLATE)) Resources::RegisterTemplate(ROW_TEMPLATE, BuildRow);

    Dialog d("DailyRewardPopup", parent);
    auto* popup = d.Panel<DailyRewardPopup>();
    // Must come after the registration above, or the first Build would find no template to hand
    // over.
    popup->rewardPrefab = Resources::FindTemplate(ROW_TEMPLATE);
    Transform* p = d.Card(920, 1480, -20);
    d.Heading("title", "DAILY REWARDS", Dialog::Title::Win, 800, 200, 700, 62);
    d.Line("hint", 560, 800, 60, "Play on more days to earn more", 38)->bold = false;

    GameObject* view = PanelParts::Box("rewardList", p, 0, -40, 840, 1080);
    view->AddComponent<UIMask>();
    // The whole view takes the pointer, so a drag or the wheel between two rows moves the list too.
    PanelParts::Picture(view, "", Palette::CLEAR);
    GameObject* content = GameObject::Create("rewardParent", view->transform(), true);
    RectTransform* crt = PanelParts::RectOf(content);
    crt->SetAnchors({0.5f, 1}, {0.5f, 1});
    crt->pivot = {0.5f, 1};
    // Pinned by its top centre 10 units below the view's top, the container grows downwards as its
    // height is raised from 0.
    crt->anchoredPosition = {0, -10};
    crt->sizeDelta = {840, 0};
    popup->rewardParent = content->transform();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = crt;
    scroll->horizontal = false;
    scroll->vertical = true;

    // The Main style also sets popup->mainButton, which the check below includes; this works
    // because Panel was called earlier.
    popup->confirmBtn = d.Action("confirmBtn", Dialog::Style::Main, "OK", 0, -660, 420, 140, 64);

    Wiring::Check(popup, {ENG_WIRED(popup, rewardPrefab), ENG_WIRED(popup, rewardParent),
        ENG_WIRED(popup, confirmBtn), ENG_WIRED(popup, mainButton)});
    d.root()->SetActive(false);
    return popup;
}
