/*
 * Creates the interface elements that the layouts are put together from. The functions build on
 * each other: a button is a box with a picture, a label is a caption on a stretched child, and a
 * backdrop is two stretched layers. They keep no state, and each new object hangs under the parent
 * passed in, in the order of the calls.
 */
#include "scenes/panel_parts.h"

#include "gameplay/scenery/pattern_moving.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/palette.h"

using namespace eng;

// The cast is unchecked: the object must have been created with Create's last argument true, as
// the builders here do.
RectTransform* PanelParts::RectOf(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

GameObject* PanelParts::Stretched(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent, true);
    RectOf(go)->Stretch();
    return go;
}

GameObject* PanelParts::Backdrop(const std::string& name, Transform* parent) {
    GameObject* go = Stretched(name, parent);
    go->AddComponent<Image>()->color = Palette::DIM;
    // Faint paws drifting across the dimmed game.
    GameObject* pattern = Stretched("pattern", go->transform());
    auto* paws = pattern->AddComponent<Image>();
    paws->sprite = Sprite::Find("UI", "pattern_paws_light");
    // Without the sprite the image would be a plain faint white sheet over the window, so it turns
    // fully transparent instead.
    paws->color = paws->sprite ? Palette::PAWS : Palette::CLEAR;
    // Lets the pointer through to the dimming image, which is the one meant to take it.
    paws->hitTarget = false;
    paws->tilesX = 2;  // the pattern's tile, 2 x 3 to the window
    paws->tilesY = 3;
    auto* drift = pattern->AddComponent<PatternMoving>();
    drift->bg = paws;
    drift->axis = {0.03f, 0.015f};
    return go;
}

GameObject* PanelParts::Box(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    GameObject* go = GameObject::Create(name, parent, true);
    RectTransform* rt = RectOf(go);
    // With both anchors on one point, sizeDelta is the size itself and not a difference from the
    // parent's. A box at x 250 with width 240 spans 130 to 370 right of the parent's centre.
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
    return go;
}

RectTransform* PanelParts::Element(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pivot,
                                   Vector2 pos, Vector2 size) {
    RectTransform* rt = RectOf(GameObject::Create(name, parent, true));
    rt->SetAnchors(anchor, anchor);
    rt->pivot = pivot;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

Image* PanelParts::Picture(GameObject* go, const std::string& sprite, Color fallback, bool takesPointer) {
    auto* img = go->AddComponent<Image>();
    img->sprite = sprite.empty() ? nullptr : Sprite::Find("UI", sprite);  // no name: a plain colour
    // The fallback is not a tint: a sprite that was found keeps the image's own colour. A caller
    // who wants it tinted sets the colour afterwards.
    if (!img->sprite) img->color = fallback;
    img->hitTarget = takesPointer;
    return img;
}

Text* PanelParts::Caption(GameObject* go, const std::string& text, float size, Color c) {
    auto* t = go->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = c;
    t->bold = true;
    t->hitTarget = false;
    return t;
}

Text* PanelParts::Label(const std::string& name, Transform* parent, const std::string& text, float size, Color c) {
    return Caption(Stretched(name, parent), text, size, c);
}

Button* PanelParts::MakeButton(const std::string& name, Transform* parent, float x, float y, float w, float h,
                               const std::string& sprite, Color fallback) {
    GameObject* go = Box(name, parent, x, y, w, h);
    // Leaves takesPointer at its default of true, so the picture is the button's hit area.
    Picture(go, sprite, fallback);
    return go->AddComponent<Button>();
}
