/*
 * Builds the loading screen in code and registers that building step as a scene. The screen is
 * laid down from back to front: moving pattern, logo and titles, then the bar with its icon. The
 * controller on the canvas object gets pointers to the bar's fill and the icon, the two parts it
 * works on, and the wiring check runs once they are set. The reminders' object is created after
 * the screen, outside the canvas.
 */
#include "scenes/loading_scene.h"

#include "gameplay/scenery/pattern_moving.h"
#include "platform/core/color.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene_manager.h"
#include "platform/core/wiring.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/palette.h"
#include "scenes/panel_parts.h"
#include "scenes/reminder_texts.h"
#include "services/push_notification.h"
#include "ui/loading_scence_controller.h"

using namespace eng;

namespace {

RectTransform* Element(const char* name, Transform* parent, Vector2 anchor, Vector2 pivot, Vector2 pos, Vector2 size) {
    return PanelParts::Element(name, parent, anchor, pivot, pos, size);
}

// Passes false for the pointer, so no picture here takes a touch; the screen has no buttons.
Image* Picture(RectTransform* rt, const char* sprite, Color fallback) {
    return PanelParts::Picture(rt->gameObject(), sprite, fallback, false);
}

Text* Label(RectTransform* rt, const char* text, float size, Color c) {
    return PanelParts::Caption(rt->gameObject(), text, size, c);
}

void BuildScreen() {
    GameObject* root = GameObject::Create("Canvas", nullptr, true);
    root->AddComponent<Canvas>();
    Transform* canvas = root->transform();

    // First child of the canvas, so the elements made after it are drawn over it. The cast relies
    // on the last argument of Create, which asks for a rectangle transform.
    auto* bgRt = static_cast<RectTransform*>(GameObject::Create("bg", canvas, true)->transform());
    bgRt->Stretch();
    // The paws' own sand until the second frame: the first shows the bar without waiting for a
    // full-window picture.
    Image* bg = Picture(bgRt, "", Palette::SAND);
    bg->tilesX = 2;  // the pattern's tile, 2 x 3 to the window
    bg->tilesY = 3;
    auto* pattern = bgRt->gameObject()->AddComponent<PatternMoving>();
    pattern->bg = bg;
    // Handed over apart from bg, whose image starts without a sprite and shows plain sand until
    // the pattern takes this one.
    pattern->later = Sprite::Find("UI", "pattern_paws");
    pattern->axis = {0.03f, 0.015f};

    Picture(Element("logo", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 330}, {760, 620}), "loading_logo",
            Palette::SHEET);
    Label(Element("title", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -70}, {900, 200}), "TIPTOE", 170, Palette::INK);
    Label(Element("tagline", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -190}, {900, 80}), "Sneak past the dog!", 56,
          Palette::VIOLET);

    // Anchored to the bottom edge, unlike the logo and titles, which follow the centre. The bar
    // spans 385 to 455 above that edge and the text below it 285 to 355, so 30 stay free between
    // them in a window of any height.
    RectTransform* barBg = Element("barBg", canvas, {0.5f, 0}, {0.5f, 0.5f}, {0, 420}, {820, 70});
    Picture(barBg, "bar_bg", Palette::BAR_TRACK);
    auto* fillRt = static_cast<RectTransform*>(GameObject::Create("loadingScenceBar", barBg, true)->transform());
    fillRt->Stretch(8, 8, 8, 8);
    Image* fill = Picture(fillRt, "bar_fill", Palette::GREEN);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    // Starts empty, so that no full bar shows before the controller sets the first amount.
    fill->SetFillAmount(0);
    // Anchored on the bar's left end, so its x is the distance along the bar.
    RectTransform* icon = Element("loadingIcon", fillRt, {0, 0.5f}, {0.5f, 0.35f}, {0, 0}, {150, 150});
    Picture(icon, "loading_cat", Palette::LOADING_CAT);
    Label(Element("loadingTxt", canvas, {0.5f, 0}, {0.5f, 0.5f}, {0, 320}, {700, 70}), "Loading...", 48, Palette::INK);

    auto* ctrl = root->AddComponent<LoadingScenceController>();
    ctrl->loadingScenceBar = fill;
    ctrl->loadingIcon = icon;
    Wiring::Check(pattern, {ENG_WIRED(pattern, bg)});
    Wiring::Check(ctrl, {ENG_WIRED(ctrl, loadingScenceBar), ENG_WIRED(ctrl, loadingIcon)});
}
}  // namespace

void LoadingScene::Register() {
    // Registering just stores the builder; the objects come into being when the scene is loaded.
    SceneManager::RegisterScene(NAME, [] {
        BuildScreen();
        // Made once per start of the game; it keeps itself across the scene loads.
        GameObject* push = GameObject::Create("PushNotification");
        // The lists are filled in the same step that adds the component, so they are complete when
        // the scene's building ends.
        ReminderTexts::Fill(*push->AddComponent<PushNotification>());
    });
}
