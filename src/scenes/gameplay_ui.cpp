/*
 * Builds the whole interface of the gameplay scene in code: one canvas with a controller on it,
 * and under it every panel, popup, hint and message. Small helpers turn a parent, an anchor and a
 * size into pictures, labels and buttons, and the builders above them assemble panels and store
 * the parts in the panels' fields. The order of creation is the drawing order, later over earlier.
 * Only when all panels exist are the keys assigned, the gold template looked up and the controller
 * connected, because those steps read the fields filled before.
 */
#include "scenes/gameplay_ui.h"
#include "platform/core/application.h"

#include <memory>
#include <string>

#include "platform/core/color.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/resources.h"
#include "platform/core/template.h"
#include "platform/core/wiring.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "scenes/animated_templates.h"
#include "scenes/daily_reward_layout.h"
#include "scenes/dialog.h"
#include "scenes/store_panel_layout.h"
#include "scenes/fail_popup_layout.h"
#include "scenes/interface_wiring.h"
#include "scenes/palette.h"
#include "scenes/panel_parts.h"
#include "scenes/rate_us_popup_layout.h"
#include "scenes/reward_panel_layout.h"
#include "scenes/setting_popup_layout.h"
#include "scenes/skin_panel_layout.h"
#include "scenes/start_unlock_daily_popup_layout.h"
#include "scenes/tut_panel_layout.h"
#include "scenes/unlock_item_popup_layout.h"
#include "scenes/win_panel_layout.h"
#include "ui/panels/daily_reward_popup.h"
#include "ui/panels/home_screen_panel.h"
#include "ui/base_panel.h"
#include "ui/key_commands.h"
#include "ui/panels/fail_popup.h"
#include "ui/panels/pause_panel.h"
#include "ui/panels/quit_popup.h"
#include "ui/panels/rate_us_popup.h"
#include "ui/panels/reward_panel.h"
#include "ui/panels/setting_popup.h"
#include "ui/panels/skin_panel.h"
#include "ui/panels/win_panel.h"
#include "ui/panels/start_unlock_daily_popup.h"
#include "ui/panels/store_panel.h"
#include "ui/panels/topbar_panel.h"
#include "ui/ui_controller.h"
#include "ui/widgets/notifi_btn.h"
#include "ui/widgets/safe_area.h"
#include "ui/widgets/toast.h"

using namespace eng;

namespace {
constexpr const char* UI_FOLDER = "UI";

// Short names for the palette's entries, so a colour changed there changes here too.
constexpr Color WHITE = Palette::ON_COLOUR;
constexpr Color INK = Palette::INK;
constexpr Color GOLD = Palette::COIN;
constexpr Color GREEN = Palette::GREEN;
constexpr Color BLUE = Palette::BLUE;
constexpr Color YELLOW = Palette::YELLOW;
constexpr Color MARK_RED = Palette::MARK_RED;
constexpr Color BAR_DARK = Palette::BAR_DARK;

// A fixed-size element hung from one point of its parent. Positions grow to the right and upwards,
// so something hung from the top edge takes a negative y, as in {30, -30}.
RectTransform* Element(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pivot, Vector2 pos, Vector2 size) {
    return PanelParts::Element(name, parent, anchor, pivot, pos, size);
}

// Fills the parent, less the same inset on all four sides. The cast relies on the `true` given to
// Create, which makes the object an interface one with a RectTransform.
RectTransform* Stretched(const std::string& name, Transform* parent, float inset = 0) {
    auto* rt = static_cast<RectTransform*>(GameObject::Create(name, parent, true)->transform());
    rt->Stretch(inset, inset, inset, inset);
    return rt;
}

// The artist's sprite by name, or a plain rectangle of the fallback colour while it is missing.
Image* Picture(RectTransform* rt, const std::string& sprite, Color fallback, bool hitTarget = false) {
    return PanelParts::Picture(rt->gameObject(), sprite, fallback, hitTarget);
}

// Puts the text on the given object itself, not on a child. Over a picture, callers therefore pass
// a new Stretched child, which also draws above it.
Text* Label(RectTransform* rt, const std::string& text, float fontSize, Color color,
            Text::Alignment alignment = Text::Alignment::MiddleCenter, bool bold = true) {
    auto* t = PanelParts::Caption(rt->gameObject(), text, fontSize, color);
    t->alignment = alignment;
    t->bold = bold;
    return t;
}

// Dark words on a light plate: they read over a day sky, a night one and the pavement alike.
Text* Plate(RectTransform* rt, const std::string& sprite, const std::string& text, float fontSize, bool bold = true) {
    Picture(rt, sprite, Palette::PLATE);
    Text* t = Label(Stretched("text", rt), text, fontSize, INK, Text::Alignment::MiddleCenter, bold);
    // Replaces the full stretch made a line earlier with 18 free at the left and right: a caption
    // plate 210 wide leaves 174 for its words, and longer ones shrink to fit.
    static_cast<RectTransform*>(t->transform())->Stretch(18, 0, 18, 0);
    t->shrinkToFit = true;
    return t;
}

// A round menu button with its mark as child 0 (top-right) and a caption under it.
NotifiBtn* SideButton(const std::string& field, Transform* parent, Vector2 anchor, Vector2 pos,
                      const std::string& sprite, Color fallback, const std::string& caption) {
    // The anchor serves as the pivot too, so the position is measured between matching corners.
    // With {0, 1} and {130, -300} the button's top-left corner is 130 right of and 300 below the
    // parent's; with {1, 1} and {-130, -300} the right side mirrors it.
    RectTransform* rt = Element(field, parent, anchor, anchor, pos, {160, 160});
    Picture(rt, sprite, fallback, true);
    auto* btn = rt->gameObject()->AddComponent<NotifiBtn>();
    // Has to be made before the caption, or it would no longer be child 0. Its centre lies 18
    // inside the button's top-right corner.
    Picture(Element("notifiIcon", rt, {1, 1}, {0.5f, 0.5f}, {-18, -18}, {52, 52}), "notify_dot", MARK_RED);
    // Hangs under the button with a gap of 8. A button at -300 ends at -460 and its caption covers
    // -468 to -524, which leaves 16 before the next button at -540; a taller caption would run
    // into it.
    Plate(Element("caption", rt, {0.5f, 0}, {0.5f, 1}, {0, -8}, {210, 56}), "plate", caption, 38);
    return btn;
}

// The same button without the mark, for entries that have nothing to announce. It carries a plain
// Button, so the two kinds go into fields of different types.
Button* PlainSideButton(const std::string& field, Transform* parent, Vector2 anchor, Vector2 pos,
                        const std::string& sprite, Color fallback, const std::string& caption) {
    RectTransform* rt = Element(field, parent, anchor, anchor, pos, {160, 160});
    Picture(rt, sprite, fallback, true);
    auto* btn = rt->gameObject()->AddComponent<Button>();
    Plate(Element("caption", rt, {0.5f, 0}, {0.5f, 1}, {0, -8}, {210, 56}), "plate", caption, 38);
    return btn;
}

// The number inside the round badge: a long one is drawn smaller, never past the circle.
Text* LevelBadge(const std::string& name, Transform* parent, Vector2 anchor, const std::string& number) {
    RectTransform* badge = Element(name, parent, anchor, {0.5f, 0.5f}, {0, 0}, {110, 110});
    Picture(badge, "btn_round", BLUE);
    // The text's object name depends on the badge's: any name other than "curLevel" gives
    // "nextLevelTxt". The inset of 16 leaves 78 of the 110 for the number.
    Text* t = Label(Stretched(name == "curLevel" ? "curLevelTxt" : "nextLevelTxt", badge, 16), number, 58, WHITE);
    t->shrinkToFit = true;
    return t;
}

void RegisterGoldTemplate() {
    // The scene can be built more than once in a run; the first registration is kept.
    if (Resources::FindTemplate(GameplayUi::GOLD_TEMPLATE)) return;
    Resources::RegisterTemplate(GameplayUi::GOLD_TEMPLATE, [](Transform* parent) {
        RectTransform* rt = Element("GoldIcon", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {72, 72});
        Picture(rt, "gold_icon", GOLD);
        return rt->gameObject();
    });
}

// The bar across the top: the gold button, and the level progress between two badges. It is the
// only panel here, with the home screen, that carries a SafeArea.
TopbarPanel* BuildTopbar(Transform* canvas) {
    RectTransform* root = Stretched("TopbarPanel", canvas);
    root->gameObject()->AddComponent<SafeArea>();
    auto* panel = root->gameObject()->AddComponent<TopbarPanel>();

    RectTransform* gold = Element("goldBtn", root, {0, 1}, {0, 1}, {30, -30}, {330, 110});
    Picture(gold, "bar_bg", BAR_DARK, true);
    panel->goldBtn = gold->gameObject()->AddComponent<Button>();
    Picture(Element("goldIcon", gold, {0, 0.5f}, {0.5f, 0.5f}, {58, 0}, {90, 90}), "gold_icon", GOLD);
    RectTransform* goldText = Stretched("goldTxt", gold);
    // Starts the number right of the coin, which is 90 wide and centred at 58, so it ends at 103.
    // Between 115 and the free 20 at the right, 195 of the plate's 330 remain for the digits.
    goldText->Stretch(115, 0, 20, 0);
    panel->goldTxt = Label(goldText, "0", 56, WHITE, Text::Alignment::MiddleLeft);
    panel->goldTxt->shrinkToFit = true;

    // Right of the gold plate on the narrowest portrait screen, not under it.
    RectTransform* level = Element("levelProgress", root, {0.5f, 1}, {0.5f, 1}, {95, -30}, {520, 110});
    // The slot fixes the place at the end of the row, and the badge sits centred inside it.
    panel->curLevelTxt = LevelBadge("curLevel", Element("curSlot", level, {0, 0.5f}, {0, 0.5f}, {0, 0}, {110, 110}),
                                    {0.5f, 0.5f}, "1");
    panel->nextLevelTxt = LevelBadge("nextLevel", Element("nextSlot", level, {1, 0.5f}, {1, 0.5f}, {0, 0}, {110, 110}),
                                     {0.5f, 0.5f}, "2");
    // Fits between the badges: 520 less two of 110 leaves 300, so a bar of 284 keeps 8 clear on
    // either side. Changing one of these widths means changing the others.
    RectTransform* barBg = Element("barBg", level, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {284, 40});
    Picture(barBg, "bar_bg", BAR_DARK);
    // The inset of 5 leaves a rim of the dark background showing, and makes the full bar 274 by
    // 30.
    RectTransform* fill = Stretched("progessbarDistance", barBg, 5);
    Image* bar = Picture(fill, "bar_fill", GREEN);
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillOrigin = 0;
    bar->SetFillAmount(0);
    panel->progessbarDistance = bar;
    // Anchored at the bar's left end, so its x is the distance along the bar.
    RectTransform* icon = Element("iconProgessTrf", fill, {0, 0.5f}, {0.5f, 0.5f}, {15, 0}, {56, 56});
    Picture(icon, "level_badge", YELLOW);
    panel->iconProgessTrf = icon;
    // Comes after the last assignment. A part added to the panel belongs in this list as well.
    Wiring::Check(panel, {ENG_WIRED(panel, goldBtn), ENG_WIRED(panel, goldTxt), ENG_WIRED(panel, curLevelTxt),
        ENG_WIRED(panel, nextLevelTxt), ENG_WIRED(panel, progessbarDistance), ENG_WIRED(panel, iconProgessTrf)});
    return panel;
}

// The menu shown around the street: two buttons down each side, PLAY near the bottom and a line of
// help below it.
HomeScreenPanel* BuildHomeScreen(Transform* canvas) {
    RectTransform* root = Stretched("HomeScreenPanel", canvas);
    root->gameObject()->AddComponent<SafeArea>();
    auto* panel = root->gameObject()->AddComponent<HomeScreenPanel>();

    panel->dailyRewardBtn = SideButton("dailyRewardBtn", root, {0, 1}, {130, -300}, "daily_icon", YELLOW, "Daily");
    panel->collectionBtn = SideButton("collectionBtn", root, {0, 1}, {130, -540}, "collection_icon", BLUE, "Skins");
    panel->shopBtn = SideButton("shopBtn", root, {1, 1}, {-130, -300}, "store_icon", GREEN, "Store");
    panel->settingBtn = PlainSideButton("settingBtn", root, {1, 1}, {-130, -540}, "settings_icon", BAR_DARK, "Settings");

    RectTransform* start = Element("startBtn", root, {0.5f, 0}, {0.5f, 0}, {0, 260}, {640, 200});
    Picture(start, "btn_green", GREEN, true);
    panel->startBtn = start->gameObject()->AddComponent<Button>();
    Label(Stretched("label", start), "PLAY", 96, WHITE);
    // AssignKeys reads this field, so Enter, Space or a pad's A starts the level from the home
    // screen.
    panel->mainButton = panel->startBtn;
    // On the pavement under the button, clear of the cat.
    Plate(Element("hint", root, {0.5f, 0}, {0.5f, 0}, {0, 160}, {760, 66}), "plate_wide", "Hold to stop, let go to run", 40,
          false);
    // Another copy of the game holds the player's data: say so where every visit starts.
    if (!Application::dataWritable())
        Plate(Element("notSavedHint", root, {0.5f, 1}, {0.5f, 1}, {0, -196}, {900, 76}), "plate_wide",
              "Tiptoe is open elsewhere: nothing played here is saved", 36, false);
    Wiring::Check(panel, {ENG_WIRED(panel, dailyRewardBtn), ENG_WIRED(panel, collectionBtn),
        ENG_WIRED(panel, shopBtn), ENG_WIRED(panel, settingBtn), ENG_WIRED(panel, startBtn),
        ENG_WIRED(panel, mainButton)});
    return panel;
}

GameObject* BuildStartIcon(Transform* canvas) {
    RectTransform* badge = Element("startIcon", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 220}, {380, 380});
    Picture(badge, "star", YELLOW);
    Label(Stretched("label", badge), "GO!", 130, INK);
    // Zero scale and inactive are two separate locks: whoever shows the badge has to activate it
    // and also grow it, since activating alone would draw nothing.
    badge->localScale = {0, 0, 0};
    badge->gameObject()->SetActive(false);
    return badge->gameObject();
}

// Where PLAY was: under the street, clear of the cat and the dog, light words on a dark plate.
GameObject* BuildContinueHint(Transform* canvas) {
    RectTransform* hint = Element("continueHint", canvas, {0.5f, 0}, {0.5f, 0}, {0, 260}, {760, 130});
    // Picture's colour is for a missing sprite; set again here, it darkens the artist's light
    // plate too, without which the white words would be hard to read.
    Picture(hint, "plate_wide", Palette::DARK_PLATE)->color = Palette::DARK_PLATE;
    Text* t = Label(Stretched("label", hint), "tap to go on", 68, WHITE);
    t->shrinkToFit = true;
    hint->gameObject()->SetActive(false);
    return hint->gameObject();
}

// The component sits on the root, which stays active, and what is shown and hidden is the child
// stored in `panel`. Hiding the root instead would switch off the component together with its
// picture.
PausePanel* BuildPausePanel(Transform* canvas) {
    RectTransform* root = Stretched("PausePanel", canvas);
    auto* pause = root->gameObject()->AddComponent<PausePanel>();
    RectTransform* dim = Stretched("panel", root);
    Picture(dim, "", Palette::DIM_PAUSE, true);  // takes every press meant for the game under it
    RectTransform* box = Element("box", dim, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {720, 520});
    Picture(box, "panel", Palette::PAPER, true);
    Label(Element("title", box, {0.5f, 1}, {0.5f, 1}, {0, -40}, {640, 140}), "PAUSED", 96, INK);
    RectTransform* resume = Element("resumeBtn", box, {0.5f, 0}, {0.5f, 0}, {0, 60}, {460, 170});
    Picture(resume, "btn_green", GREEN, true);
    pause->resumeBtn = resume->gameObject()->AddComponent<Button>();
    Label(Stretched("label", resume), "RESUME", 72, WHITE);
    pause->panel = dim->gameObject();
    pause->panel->SetActive(false);
    Wiring::Check(pause, {ENG_WIRED(pause, panel), ENG_WIRED(pause, resumeBtn)});
    return pause;
}

// A yes-or-no card with the harmless answer on the right. The buttons are 320 wide and centred at
// 175 and -175, so 30 stays free between them and 65 to each edge of the 800 wide card.
QuitPopup* BuildQuitPopup(Transform* canvas) {
    Dialog d("QuitPopup", canvas);
    auto* popup = d.Panel<QuitPopup>();
    d.Card(800, 520);
    d.Line("title", 100, 640, 140, "Quit?", 96);
    popup->stayBtn = d.Action("stayBtn", Dialog::Style::Main, "PLAY ON", 175, -110, 320, 160, 56);
    popup->quitBtn = d.Action("quitBtn", Dialog::Style::Second, "QUIT", -175, -110, 320, 160, 64);
    // Differs from the styles on purpose: PLAY ON looks like the main button, yet the confirm keys
    // press QUIT, and AssignKeys gives the back key to PLAY ON.
    popup->mainButton = popup->quitBtn;  // Escape, then Enter: the keyboard's way out
    Wiring::Check(popup, {ENG_WIRED(popup, stayBtn), ENG_WIRED(popup, quitBtn), ENG_WIRED(popup, mainButton)});
    d.root()->SetActive(false);
    return popup;
}

// The keys' part of each panel, in one place: Enter, Space or a pad's A press the main button
// of what shows, the back key (Escape, a phone's back, B) closes it or says no.
void AssignKeys(GameObject* canvas, UIController* ui) {
    // The `true` takes in inactive objects. Several popups are already hidden by now, and without
    // it their main buttons would miss the confirm keys.
    for (BasePanel* p : canvas->GetComponentsInChildren<BasePanel>(true))
        if (p->mainButton) p->mainButton->clickedByConfirm = true;
    // Accepts a null button, so a panel without its closing button is passed over.
    auto back = [](Button* b) { if (b) b->clickedByBack = true; };
    if (ui->failPopup) back(ui->failPopup->closeBtn);
    if (ui->rewardPanel) back(ui->rewardPanel->noThanksBtn);
    if (ui->dailyRewardPopup) back(ui->dailyRewardPopup->confirmBtn);
    if (ui->settingPopup) back(ui->settingPopup->closeBtn);
    if (ui->rateUsPopup) back(ui->rateUsPopup->noThanksBtn);
    if (ui->storePanel) back(ui->storePanel->backBtn);
    if (ui->skinPanel) back(ui->skinPanel->closeBtn);
    if (ui->quitPopup) back(ui->quitPopup->stayBtn);
    if (ui->pausePanel && ui->pausePanel->resumeBtn) {
        // BuildPausePanel sets no mainButton, so the confirm flag is given here directly. Both
        // kinds of key resume the game.
        ui->pausePanel->resumeBtn->clickedByConfirm = true;
        back(ui->pausePanel->resumeBtn);
    }
}

// A field and a button for jumping to a level. The field's 400 and the button's 200 leave 20
// between them in the holder's 620.
void BuildLevelShortcut(Transform* canvas, UIController* ui) {
    RectTransform* holder = Element("levelShortcut", canvas, {0.5f, 0}, {0.5f, 0}, {0, 60}, {620, 100});
    RectTransform* input = Element("levelInput", holder, {0, 0.5f}, {0, 0.5f}, {0, 0}, {400, 100});
    auto* field = input->gameObject()->AddComponent<InputField>();
    field->placeholder = "level";
    field->background = Sprite::Find(UI_FOLDER, "panel");
    field->color = WHITE;
    // Six digits at most, so the largest entry, 999999, fits an int.
    field->characterLimit = 6;
    ui->levelInput = field;
    RectTransform* set = Element("setLvBtn", holder, {1, 0.5f}, {1, 0.5f}, {0, 0}, {200, 100});
    Picture(set, "btn_blue", BLUE, true);
    ui->setLvBtn = set->gameObject()->AddComponent<Button>();
    Label(Stretched("label", set), "SET", 48, WHITE);
    // Holds the controller by plain pointer. That works because the button lives under the canvas
    // that carries the controller; it must not be moved to a tree that outlives it.
    ui->setLvBtn->onClick.AddListener([ui] { ui->OnBtnSetLvClicked(); });
}

}  // namespace

// Returns the controller with its fields filled and its listeners connected. Moving a builder up
// or down changes what covers what on the screen.
UIController* GameplayUi::Build() {
    RegisterGoldTemplate();
    // Paired with EndConstruction at the end. A return added between the two would leave the
    // construction open.
    Engine::BeginConstruction();
    GameObject* root = GameObject::Create("Canvas", nullptr, true);
    root->AddComponent<Canvas>();
    // Made before its panels, so its fields are filled one by one below; code that reads them has
    // to come after the builders.
    auto* ui = root->AddComponent<UIController>();
    Transform* canvas = root->transform();
    // Bottom first: the top bar draws above the home screen, every panel above the hidden picture.
    ui->hiddenObject = AnimatedTemplates::BuildHiddenObject(canvas);
    ui->homeScreenPanel = BuildHomeScreen(canvas);
    // Under the top bar, so the gold it pays is seen counting up.
    ui->winPanel = WinPanelLayout::Build(canvas);
    ui->topbarPanel = BuildTopbar(canvas);
    ui->tutPanel = TutPanelLayout::Build(canvas);
    ui->failPopup = FailPopupLayout::Build(canvas);
    // Over the top bar: the store shows its own gold.
    ui->storePanel = StorePanelLayout::Build(canvas);
    ui->dailyRewardPopup = DailyRewardLayout::Build(canvas);
    ui->settingPopup = SettingPopupLayout::Build(canvas);
    ui->rateUsPopup = RateUsPopupLayout::Build(canvas);
    // The collection hides the top bar; the item popups sit above everything they are opened from.
    ui->skinPanel = SkinPanelLayout::Build(canvas);
    ui->rewardPanel = RewardPanelLayout::Build(canvas);
    ui->startUnlockDailyPopup = StartUnlockDailyPopupLayout::Build(canvas);
    ui->unlockItemPopup = UnlockItemPopupLayout::Build(canvas);
    ui->startIcon = BuildStartIcon(canvas);
    ui->continueHint = BuildContinueHint(canvas);
    ui->runHint = TutPanelLayout::BuildRunHint(canvas);
    // After the panels and item popups, so a pause covers whichever of them is open; the quit
    // question comes next and covers the pause.
    ui->pausePanel = BuildPausePanel(canvas);
    ui->quitPopup = BuildQuitPopup(canvas);
    BuildLevelShortcut(canvas, ui);
    ui->toast = BuildToast(canvas);
    // Needs both the finished tree, which it searches for panels, and the controller's fields,
    // through which it finds the closing buttons.
    AssignKeys(root, ui);
    root->AddComponent<KeyCommands>();
    // Finds what RegisterGoldTemplate stored at the start, which is why that call comes first.
    ui->goldPrefab = Resources::FindTemplate(GOLD_TEMPLATE);
    // Runs once every panel, and the gold template, is in its field.
    InterfaceWiring::Connect(ui);
    Wiring::Check(ui, {ENG_WIRED(ui, hiddenObject), ENG_WIRED(ui, homeScreenPanel), ENG_WIRED(ui, winPanel),
        ENG_WIRED(ui, topbarPanel), ENG_WIRED(ui, tutPanel), ENG_WIRED(ui, failPopup), ENG_WIRED(ui, storePanel),
        ENG_WIRED(ui, dailyRewardPopup), ENG_WIRED(ui, settingPopup), ENG_WIRED(ui, rateUsPopup),
        ENG_WIRED(ui, skinPanel), ENG_WIRED(ui, rewardPanel), ENG_WIRED(ui, startUnlockDailyPopup),
        ENG_WIRED(ui, unlockItemPopup), ENG_WIRED(ui, startIcon), ENG_WIRED(ui, continueHint), ENG_WIRED(ui, runHint),
        ENG_WIRED(ui, pausePanel), ENG_WIRED(ui, quitPopup), ENG_WIRED(ui, levelInput), ENG_WIRED(ui, setLvBtn),
        ENG_WIRED(ui, toast), ENG_WIRED(ui, goldPrefab)});
    Engine::EndConstruction();
    return ui;
}

// Over everything, low on the screen: clear of every popup's buttons, never taking a press.
Toast* GameplayUi::BuildToast(Transform* canvas) {
    // Covers 150 to 246 from the bottom, ending 14 below the continue hint, which starts at 260.
    RectTransform* rt = Element("toast", canvas, {0.5f, 0}, {0.5f, 0}, {0, 150}, {880, 96});
    Image* bg = Picture(rt, "plate_wide", Palette::DARK_PLATE);
    bg->color = Palette::DARK_PLATE;
    auto* toast = rt->gameObject()->AddComponent<Toast>();
    toast->background = bg;
    toast->label = Label(Stretched("text", rt), "", 44, WHITE);
    // Leaves 820 of the 880 for the message, and a longer one shrinks instead of running over the
    // plate's ends.
    static_cast<RectTransform*>(toast->label->transform())->Stretch(30, 0, 30, 0);
    toast->label->shrinkToFit = true;
    Wiring::Check(toast, {ENG_WIRED(toast, background), ENG_WIRED(toast, label)});
    // Hidden only after the label and background are stored, so the first message finds the toast
    // complete.
    rt->gameObject()->SetActive(false);
    return toast;
}
