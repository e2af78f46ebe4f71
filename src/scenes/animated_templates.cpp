#include "scenes/animated_templates.h"
#include <filesystem>
#include <functional>
#include <string>
#include "gameplay/course_objects/activation_object.h"
#include "gameplay/course_objects/auto_activation_object.h"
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

namespace {
using Kit = CourseTemplateKit;
constexpr const char* FOLDER = Kit::FOLDER;
// Objects stand on the street line (local y 0 in the course container); 100 picture pixels to
// the world unit, and the skeletons are drawn from the same pictures.

constexpr int ORDER_SURFACE = 2;
constexpr int ORDER_BIRD = 12;
constexpr int ORDER_OBSTACLE = 20;  // in front of the cat (10)

// The crate lands over a cat standing on the switch, a little towards the dog so its rays from
// up ahead meet the crate first.
constexpr float CRATE_X = 0.2f;
constexpr float CRATE_W = 1.5f, CRATE_H = 1.5f;
constexpr float SWITCH_W = 0.6f;  // the cat has to stop on the button, not beside it
constexpr float PAD_H = 0.6f;     // the switch's trigger reaches the cat's whole box
// Set to the cat's own running speed: a cat that runs on stays behind the car.
constexpr float CAR_SPEED = 3;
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
void Skeleton(GameObject* root, const std::string& name, int order, float scale = 1) {
    std::string file = SkeletonFile(name);
    if (!Exists(file)) return;
    GameObject* art = GameObject::Create("anim", root->transform());
    art->transform()->localScale = {scale, scale, 1};
    art->layer = root->layer;
    auto* skel = art->AddComponent<SkeletonAnimation>();
    skel->spriteFolder = FOLDER;
    skel->sortingOrder = order;
    // Loaded now, so the object finds its animations when it wakes.
    skel->Load(file);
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
    Skeleton(go, "drop_bin", ORDER_OBSTACLE);
    auto* npc = Kit::Npc<ActivationObject>(go, AnimatedTemplates::SWITCH_DROP_ID, NpcType::obstacle);
    npc->btnClickedIcon = Sprite::Find(FOLDER, "switch_down");
    return go;
}

GameObject* Drop(Transform* parent) {
    GameObject* go = Kit::Root("DropBin", parent, Layers::OBSTACLE);
    go->AddComponent<AudioSource>();
    Kit::Trigger(go, CRATE_W, CRATE_H, CRATE_X);
    Skeleton(go, "drop_bin", ORDER_OBSTACLE);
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
