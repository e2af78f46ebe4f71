#include "scenes/animated_templates.h"
#include <filesystem>
#include <functional>
#include <string>
#include "gameplay/course_objects/activation_object.h"
#include "gameplay/course_objects/auto_activation_object.h"
#include "gameplay/course_objects/hanging_crate.h"
#include "gameplay/course_objects/hidden_object.h"
#include "gameplay/course_objects/move_object.h"
#include "gameplay/course_objects/real_bird_object.h"
#include "gameplay/layers.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/core/resources.h"
#include "scenes/course_template_kit.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/skeleton_animation.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/skeleton_graphic.h"

using namespace eng;

namespace {
using Kit = CourseTemplateKit;
constexpr const char* FOLDER = Kit::FOLDER;
// Objects stand on the street line (local y 0 in the course container); 100 picture pixels to
// the world unit, and the skeletons are drawn from the same pictures.

constexpr int ORDER_SURFACE = 2;
constexpr int ORDER_HANGING = 4;  // over the cone (3), behind the dog on its ledge (5)
constexpr int ORDER_BIRD = 12;
constexpr int ORDER_OBSTACLE = 20;  // in front of the cat (10)

// The crate lands over a cat standing on the switch, a little towards the dog so its rays from
// up ahead meet the crate first.
constexpr float CRATE_X = 0.2f;
constexpr float CRATE_W = 1.5f, CRATE_H = 1.5f;
constexpr float SWITCH_W = 0.6f;  // the cat has to stop on the button, not beside it
constexpr float PAD_H = 0.6f;     // the switch's trigger reaches the cat's whole box
// The crate's ring as it hangs, in the picture drop_bin.json places (100 units to the world unit),
// and where the rope's picture has it: 10 of its 810 pixels over its bottom.
constexpr float RING_X = 0.2f, RING_Y = 4.25f;
constexpr float ROPE_PIVOT_Y = 10.f / 810.f;
// Set to the cat's own running speed: a cat that runs on stays behind the car.
constexpr float CAR_SPEED = 5;  // faster than the cat: a car it sets off drives away, never a moving hiding place
constexpr float CAR_W = 2.8f, CAR_H = 1.25f;
constexpr float BIRD_W = 0.8f, BIRD_H = 0.65f;
// Drawn larger than its trigger: at phone size the picture's own 0.84 units read as a speck.
constexpr float BIRD_ART_SCALE = 1.7f;

// The hidden picture stands over the cat on the screen: the camera looks 2 units ahead of the cat
// and 3 above the street with 7 units either side of its centre, in a canvas 1920 units high.
// Its pivot stays right of the cat in canvas space, clear of the rule that removes objects left
// far behind.
constexpr float CANVAS_PER_UNIT = 1920.f / 14.f;
constexpr float HIDDEN_X = -2 * CANVAS_PER_UNIT;
constexpr float HIDDEN_Y = 4 * CANVAS_PER_UNIT - 30;

std::string SkeletonFile(const std::string& name) { return "Skeletons/" + name + "/" + name + ".json"; }

bool Exists(const std::string& asset) {
    std::error_code ec;
    return std::filesystem::is_regular_file(Resources::PathOf(asset), ec);
}

// The skeleton on a child "anim"; without its file the object simply has no animation.
SkeletonAnimation* Skeleton(GameObject* root, const std::string& name, int order, float scale = 1) {
    std::string file = SkeletonFile(name);
    if (!Exists(file)) return nullptr;
    GameObject* art = GameObject::Create("anim", root->transform());
    art->transform()->localScale = {scale, scale, 1};
    art->layer = root->layer;
    auto* skel = art->AddComponent<SkeletonAnimation>();
    skel->spriteFolder = FOLDER;
    skel->sortingOrder = order;
    // Loaded now, so the object finds its animations when it wakes.
    skel->Load(file);
    return skel;
}

// The crate hangs by its ring from a rope that runs up out of the view; the rope stays up when
// the crate drops. Both hang behind the dog; the crate comes in front once it falls past it.
void HangCrate(GameObject* root) {
    if (SkeletonAnimation* skel = Skeleton(root, "drop_bin", ORDER_OBSTACLE)) {
        auto* hanging = skel->gameObject()->AddComponent<HangingCrate>();
        hanging->hangingOrder = ORDER_HANGING;
        hanging->fallenOrder = ORDER_OBSTACLE;
    }
    GameObject* rope = GameObject::Create("rope", root->transform());
    rope->layer = root->layer;
    rope->transform()->localPosition = {RING_X, RING_Y, 0};
    auto* img = rope->AddComponent<SpriteRenderer>();
    img->sprite = Sprite::Find(FOLDER, "drop_rope");
    if (img->sprite) img->sprite->pivot = {0.5f, ROPE_PIVOT_Y};
    img->sortingOrder = ORDER_HANGING;
}

// The first collider is the button's trigger; the second, on the crate, hides the cat once dropped.
GameObject* SwitchDrop(Transform* parent) {
    GameObject* go = Kit::Root("SwitchDrop", parent, Layers::COURSE_OBJECT);
    go->AddComponent<AudioSource>();
    Kit::Trigger(go, SWITCH_W, PAD_H);
    GameObject* button = GameObject::Create("button", go->transform());
    button->layer = go->layer;
    button->transform()->localPosition = {0, 0.2f, 0};
    auto* img = button->AddComponent<SpriteRenderer>();
    img->sprite = Sprite::Find(FOLDER, "switch_up");
    img->sortingOrder = ORDER_SURFACE;
    GameObject* crate = Kit::Root("crate", go->transform(), Layers::OBSTACLE);
    Kit::Trigger(crate, CRATE_W, CRATE_H, CRATE_X);
    HangCrate(go);  // after the button: the switch takes its first picture for the button
    auto* npc = Kit::Npc<ActivationObject>(go, AnimatedTemplates::SWITCH_DROP_ID, NpcType::obstacle);
    npc->btnClickedIcon = Sprite::Find(FOLDER, "switch_down");
    return go;
}

GameObject* Drop(Transform* parent) {
    GameObject* go = Kit::Root("DropBin", parent, Layers::OBSTACLE);
    go->AddComponent<AudioSource>();
    Kit::Trigger(go, CRATE_W, CRATE_H, CRATE_X);
    HangCrate(go);
    // An obstacle, so the course starts its wait for the cat.
    Kit::Npc<AutoActivationObject>(go, AnimatedTemplates::DROP_ID, NpcType::obstacle);
    return go;
}

GameObject* Car(Transform* parent) {
    GameObject* go = Kit::Root("Car", parent, Layers::OBSTACLE);
    go->AddComponent<AudioSource>();
    Kit::Trigger(go, CAR_W, CAR_H);
    Skeleton(go, "car", ORDER_OBSTACLE);
    Kit::Npc<MoveObject>(go, AnimatedTemplates::CAR_ID, NpcType::obstacle)->speed = CAR_SPEED;
    return go;
}

GameObject* Bird(Transform* parent) {
    GameObject* go = Kit::Root("Bird", parent, Layers::OBSTACLE);
    go->AddComponent<AudioSource>();
    Kit::Trigger(go, BIRD_W, BIRD_H);
    Skeleton(go, "bird", ORDER_BIRD, BIRD_ART_SCALE);
    Kit::Npc<RealBirdObject>(go, AnimatedTemplates::BIRD_ID, NpcType::obstacle);
    return go;
}

}  // namespace

void AnimatedTemplates::Register() {
    Kit::Add("SwitchDrop", SwitchDrop);
    Kit::Add("DropBin", Drop);
    Kit::Add("Car", Car);
    Kit::Add("Bird", Bird);
}

HiddenObject* AnimatedTemplates::BuildHiddenObject(Transform* canvas) {
    GameObject* go = GameObject::Create("hiddenObject", canvas, true);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchors({0.5f, 0}, {0.5f, 0});
    rt->pivot = {0.5f, 0};
    rt->anchoredPosition = {HIDDEN_X, HIDDEN_Y};
    rt->sizeDelta = {260, 310};
    auto* graphic = go->AddComponent<SkeletonGraphic>();
    std::string file = SkeletonFile("hidden_picture");
    if (Exists(file)) graphic->Load(file, FOLDER);
    go->AddComponent<AudioSource>();
    // Last, so the picture and the source are in place when it puts itself away.
    return go->AddComponent<HiddenObject>();
}
