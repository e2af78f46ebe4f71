/*
 * Registers a scene that lays out samples of the engine's drawing and interface parts on one
 * portrait page. Loading it runs two independent halves: the world, with a camera, sprites, a
 * running skeleton and a mesh fan, and then a canvas whose widgets are placed in rows from the top
 * down. The small helpers share one coordinate habit, x to the right and y downwards from the
 * parent's top-left corner. No game object or saved data is used, so the page works without the
 * game's own setup.
 */
#include "scenes/gallery_scene.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/scene_manager.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/anim/animation_state.h"
#include "platform/render/skeleton_animation.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/particle_burst.h"
#include "platform/ui/ui_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text.h"
#include <cmath>
#include <string>

using namespace eng;

namespace {
// Falls back to the plain white sprite when the artist's picture is missing, so a widget still
// shows its size and colour.
std::shared_ptr<Sprite> Ui(const std::string& name) {
    auto s = Sprite::Find("UI", name);
    return s ? s : Sprite::White();
}

// The cast is unchecked: it holds only for objects created with the interface flag (the `true`
// passed to Create), which carry a RectTransform.
RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// Takes y downwards and negates it, because the layout's own y grows upwards: y 220 becomes an
// anchored position of -220. With the pivot also at the top left, x and y name the box's corner,
// not its centre.
GameObject* Box(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    GameObject* go = GameObject::Create(name, parent, true);
    auto* rt = Rect(go);
    rt->anchorMin = rt->anchorMax = {0, 1};  // from the top-left corner of the canvas
    rt->pivot = {0, 1};
    rt->anchoredPosition = {x, -y};
    rt->sizeDelta = {w, h};
    return go;
}

// Fills the whole parent, so the text is placed by the box it is put in. It is returned for the
// caller to set weight or alignment.
Text* Label(const std::string& name, Transform* parent, const std::string& text, float size, Color c) {
    GameObject* go = GameObject::Create(name, parent, true);
    Rect(go)->Stretch();
    auto* t = go->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = c;
    return t;
}

void Caption(Transform* parent, float x, float y, const std::string& text) {
    GameObject* go = Box("caption", parent, x, y, 480, 40);
    Label("text", go->transform(), text, 30, Color::Hex(0x2b2233))->alignment = Text::Alignment::MiddleLeft;
}

// The label is a child made after the image, so it draws over the button's face. Every button made
// here is 300 by 110.
Button* MakeButton(const std::string& name, Transform* parent, float x, float y, const std::string& sprite,
                   const std::string& text) {
    GameObject* go = Box(name, parent, x, y, 300, 110);
    auto* img = go->AddComponent<Image>();
    img->sprite = Ui(sprite);
    auto* b = go->AddComponent<Button>();
    Label("label", go->transform(), text, 44, Color::white())->bold = true;
    return b;
}

void BuildWorld() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform()->localPosition = {0, 0, -10};
    auto* c = cam->AddComponent<Camera>();
    c->orthographicSize = 8;
    c->backgroundColor = Color::Hex(0xbfe6f5);

    // A row of sprites low on the screen.
    const char* names[] = {"box_1", "coin", "gift", "speed_pad", "bin_1"};
    // Spaced 1.8 apart around the centre: x runs -3.6, -1.8, 0, 1.8, 3.6.
    for (int i = 0; i < 5; ++i) {
        GameObject* s = GameObject::Create(std::string("sprite_") + names[i]);
        s->transform()->localPosition = {-3.6f + i * 1.8f, -7.1f, 0};
        auto* r = s->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::Find("Objects", names[i]);
        if (!r->sprite) {
            r->sprite = Sprite::White();
            r->color = Color::Hex(0xf2a541);
        }
    }

    // The cat, running.
    GameObject* cat = GameObject::Create("cat");
    cat->transform()->localPosition = {-2.4f, -5.3f, 0};
    cat->transform()->localScale = {1.6f, 1.6f, 1};
    auto* sk = cat->AddComponent<SkeletonAnimation>();
    sk->spriteFolder = "Skeletons/cat";
    // The order of the tests matters: the animation state is asked for only after the skeleton has
    // loaded, and a failed load leaves the cat without an animation instead of using a null state.
    if (sk->Load("Skeletons/cat/cat.json") && sk->state()) sk->state()->SetAnimation(0, "run", true);

    // A fan of 101 vertices, like the dog's cone, warm and translucent.
    GameObject* fan = GameObject::Create("fan");
    fan->transform()->localPosition = {2.6f, -2.9f, 0};
    auto* mf = fan->AddComponent<MeshFilter>();
    mf->vertices.push_back({0, 0, 0});
    mf->uv.push_back({0, 0});
    // Vertex 0 is the tip, and the 101 rim points follow as vertices 1 to 101. The angle goes from
    // -200 degrees at i = 0 to -110 at i = 100, a quarter turn in steps of 0.9.
    for (int i = 0; i <= 100; ++i) {
        float a = (-200 + i * 0.9f) * 3.14159265f / 180;
        // The first 8 rays of each 25 are short: 0 to 7, 25 to 32, 50 to 57 and 75 to 82, and ray
        // 100 again, as 100 % 25 is 0.
        float len = i % 25 < 8 ? 1.6f : 2.6f;  // some rays stop short, as if blocked
        mf->vertices.push_back({std::cos(a) * len, std::sin(a) * len, 0});
        // u runs along the rim from 0 to 1; v is 0 at the tip and 1 at the end of a ray, however
        // short the ray is.
        mf->uv.push_back({float(i) / 100, 1});
    }
    // One triangle between each pair of neighbouring rays, 100 in all. The last is {0, 100, 101},
    // which ends on the last vertex; one more step would point past the list.
    for (int i = 1; i <= 100; ++i) mf->triangles.insert(mf->triangles.end(), {0, i, i + 1});
    auto* mr = fan->AddComponent<MeshRenderer>();
    mr->material.color = Color(1, 0.78f, 0.3f, 0.55f);
}

void BuildInterface() {
    GameObject* canvasGo = GameObject::Create("Canvas", nullptr, true);
    canvasGo->AddComponent<Canvas>();
    Transform* root = canvasGo->transform();

    GameObject* title = Box("title", root, 60, 50, 960, 90);
    Label("text", title->transform(), "Tiptoe - widget gallery", 64, Color::Hex(0x2b2233))->bold = true;

    Caption(root, 60, 170, "Buttons (normal, dimmed)");
    MakeButton("playBtn", root, 60, 220, "btn_green", "PLAY");
    MakeButton("dimBtn", root, 400, 220, "btn_yellow", "LOCKED")->SetInteractable(false);
    GameObject* round = Box("roundBtn", root, 740, 220, 110, 110);
    round->AddComponent<Image>()->sprite = Ui("btn_round");
    round->AddComponent<Button>();

    Caption(root, 60, 370, "Images: simple, horizontal fill 0.5, radial fill 0.7");
    GameObject* panel = Box("panel", root, 60, 420, 280, 180);
    panel->AddComponent<Image>()->sprite = Ui("panel");
    GameObject* barBg = Box("barBg", root, 380, 480, 330, 60);
    barBg->AddComponent<Image>()->sprite = Ui("bar_bg");
    // Has the same rectangle as its background and comes after it, so the empty half shows the
    // background.
    GameObject* bar = Box("barFill", root, 380, 480, 330, 60);
    auto* fill = bar->AddComponent<Image>();
    fill->sprite = Ui("bar_fill");
    fill->type = Image::Type::Filled;
    fill->SetFillAmount(0.5f);
    GameObject* ring = Box("ring", root, 760, 420, 180, 180);
    auto* radial = ring->AddComponent<Image>();
    radial->sprite = Ui("ring");
    radial->color = Color::Hex(0x43b581);
    radial->type = Image::Type::Filled;
    radial->fillMethod = Image::FillMethod::Radial360;
    radial->fillOrigin = 2;
    radial->SetFillAmount(0.7f);

    Caption(root, 60, 640, "Text and an input field");
    GameObject* big = Box("bigText", root, 60, 690, 960, 80);
    auto* t = Label("text", big->transform(), "Hold to hide, let go to run!", 56, Color::Hex(0xd94f3d));
    t->bold = true;
    GameObject* field = Box("nameField", root, 60, 790, 600, 90);
    auto* in = field->AddComponent<InputField>();
    in->placeholder = "Type a name...";
    in->color = Color::white();

    Caption(root, 60, 920, "Scroll view with a scrollbar");
    GameObject* view = Box("scrollView", root, 60, 970, 960, 200);
    view->AddComponent<Image>()->color = Color(1, 1, 1, 0.6f);
    view->AddComponent<UIMask>();
    // Wider than the view, 1800 against 960, so there is something to scroll; the mask on the view
    // is there to cut off the rest.
    GameObject* content = Box("content", view->transform(), 0, 0, 1800, 200);
    for (int i = 0; i < 10; ++i) {
        // A step of 178 leaves 18 between items of 160. The tenth starts at 20 + 9 * 178 = 1622
        // and ends at 1782, inside the content's 1800; more items need a wider content.
        GameObject* item = Box("item" + std::to_string(i), content->transform(), 20 + i * 178, 20, 160, 160);
        item->AddComponent<Image>()->sprite = Ui(i % 2 ? "item_frame" : "item_frame_selected");
        Label("n", item->transform(), std::to_string(i + 1), 48, Color::Hex(0x2b2233));
    }
    GameObject* barGo = Box("scrollbar", root, 60, 1190, 960, 30);
    barGo->AddComponent<Image>()->color = Color::Hex(0xd8d2c8);
    auto* sb = barGo->AddComponent<Scrollbar>();
    GameObject* handle = GameObject::Create("handle", barGo->transform(), true);
    Rect(handle)->Stretch();
    handle->AddComponent<Image>()->color = Color::Hex(0x6c5b7b);
    sb->handleRect = Rect(handle);
    // Added last, once the content and the scrollbar it links exist.
    auto* sr = view->AddComponent<ScrollRect>();
    sr->content = Rect(content);
    sr->horizontalScrollbar = sb;

    Caption(root, 60, 1260, "Particle burst");
    GameObject* burst = Box("burst", root, 440, 1330, 200, 200);
    auto* p = burst->AddComponent<ParticleBurst>();
    // Looked up directly, not through Ui, so there is no white square in place of a missing
    // particle picture.
    p->sprite = Sprite::Find("UI", "particle");
    p->color = Color::Hex(0xffd23f);
    p->playOnEnable = true;
    p->count = 40;
    p->lifetime = 3;
}
}  // namespace

void GalleryScene::Register() {
    // Nothing is built here: the function is stored under the name and run when that scene is
    // loaded, so registering has to come before loading.
    SceneManager::RegisterScene("Gallery", [] {
        BuildWorld();
        BuildInterface();
    });
}
