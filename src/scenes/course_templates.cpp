#include "scenes/course_templates.h"
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include "gameplay/course_objects/change_velocity_object.h"
#include "gameplay/course_objects/coin_object.h"
#include "gameplay/course_objects/finish_obj.h"
#include "gameplay/course_objects/gift_object.h"
#include "gameplay/course_objects/obstacle_object.h"
#include "gameplay/course_objects/slice_object.h"
#include "gameplay/course_objects/slip_object.h"
#include "gameplay/layers.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "scenes/course_template_kit.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/render/skeleton_animation.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

using namespace eng;

namespace {
using Kit = CourseTemplateKit;
constexpr const char* FOLDER = Kit::FOLDER;
// Every object stands on the street line (local y 0 in the course container), where the cat's
// feet are; sizes are world units, matching the pictures at 100 pixels a unit.
constexpr const char* COIN_SKELETON = "Skeletons/coin/coin.json";
constexpr const char* COIN_SKELETON_FOLDER = "Skeletons/coin";

// Back to front around the cat (10): pads under it, pick-ups over it, hiding spots in front.
constexpr int ORDER_SURFACE = 2;
constexpr int ORDER_FINISH = 4;
constexpr int ORDER_PICKUP = 12;
constexpr int ORDER_OBSTACLE = 20;

constexpr int COIN_GOLD = 5;
constexpr float COIN_RADIUS = 0.3f;
constexpr float COIN_HEIGHT = 0.55f;  // centre, at the cat's middle
constexpr float SPEED_BONUS = 2;      // the cat runs at 3
constexpr float HONEY_BONUS = -1.5f;
constexpr float SLIDE_SPEED = -1.5f;  // negative: the walkway carries the cat forwards
constexpr float SLIP_SPEED = -2;      // negative: a held cat slides on forwards
constexpr float SURFACE_HEIGHT = 0.6f;  // a pad's trigger reaches the cat's whole box

// The picture on a child, its centre at `centreY`; a missing picture leaves the child blank.
SpriteRenderer* Picture(GameObject* root, const char* sprite, float centreY, int order) {
    GameObject* look = GameObject::Create("look", root->transform());
    look->layer = root->layer;
    look->transform()->localPosition = {0, centreY, 0};
    auto* r = look->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Find(FOLDER, sprite);
    r->sortingOrder = order;
    return r;
}

// A hiding spot: its whole picture blocks the dog's rays.
struct Look {
    const char* name;
    int id;
    const char* sprite;
    float w, h;
};
constexpr Look LOOKS[] = {
    {"Box", CourseTemplates::BOX_ID, "box_1", 1.6f, 1.5f},
    {"Bin", CourseTemplates::BIN_ID, "bin_1", 1.3f, 1.7f},
    {"Crate", CourseTemplates::CRATE_ID, "crate_1", 1.6f, 1.6f},
    {"Bush", CourseTemplates::BUSH_ID, "bush_1", 2.0f, 1.6f},
    {"TallBox", CourseTemplates::TALL_BOX_ID, "box_2", 1.5f, 1.85f},
};

GameObject* Obstacle(const Look& look, Transform* parent) {
    GameObject* go = Kit::Root(look.name, parent, Layers::OBSTACLE);
    Kit::Npc<ObstacleObject>(go, look.id, NpcType::obstacle);
    Kit::Trigger(go, look.w, look.h);
    Picture(go, look.sprite, look.h * 0.5f, ORDER_OBSTACLE);
    return go;
}

GameObject* Finish(Transform* parent) {
    GameObject* go = Kit::Root("Finish", parent, Layers::COURSE_OBJECT);
    Kit::Npc<FinishObj>(go, CourseTemplates::FINISH_ID, NpcType::obstacle);
    Picture(go, "finish", 1.6f, ORDER_FINISH);
    // The line between the poles stops a driving car; it sits off the rays' layer.
    GameObject* line = Kit::Root("stopper", go->transform(), Layers::FINISH_LINE);
    Kit::Npc<ObstacleObject>(line, CourseTemplates::FINISH_ID, NpcType::obstacle);
    Kit::Trigger(line, 0.4f, 3.0f);
    return go;
}

GameObject* Coin(const char* name, int id, Transform* parent) {
    GameObject* go = Kit::Root(name, parent, Layers::COURSE_OBJECT);
    Kit::Npc<CoinObject>(go, id, NpcType::item)->amountCoin = COIN_GOLD;
    auto* circle = go->AddComponent<CircleCollider2D>();
    circle->radius = COIN_RADIUS;
    circle->offset = {0, COIN_HEIGHT};
    circle->isTrigger = true;
    std::error_code ec;
    if (std::filesystem::is_regular_file(Resources::PathOf(COIN_SKELETON), ec)) {
        GameObject* art = GameObject::Create("anim", go->transform());
        art->layer = go->layer;
        art->transform()->localPosition = {0, COIN_HEIGHT, 0};
        auto* skel = art->AddComponent<SkeletonAnimation>();
        skel->spriteFolder = COIN_SKELETON_FOLDER;
        skel->sortingOrder = ORDER_PICKUP;
        // Loaded here, not at its own creation, so the coin finds its animations when it wakes.
        skel->Load(COIN_SKELETON);
    } else {
        Picture(go, "coin", COIN_HEIGHT, ORDER_PICKUP);
    }
    return go;
}

GameObject* Gift(Transform* parent) {
    GameObject* go = Kit::Root("Gift", parent, Layers::COURSE_OBJECT);
    Kit::Npc<GiftObject>(go, CourseTemplates::GIFT_ID, NpcType::item);
    Kit::Trigger(go, 0.7f, 0.7f);
    Picture(go, "gift", 0.35f, ORDER_PICKUP);
    return go;
}

// A pad lies flat on the street; its trigger stands up through the cat.
GameObject* Surface(const char* name, const char* sprite, float w, float pictureH, Transform* parent) {
    GameObject* go = Kit::Root(name, parent, Layers::COURSE_OBJECT);
    Kit::Trigger(go, w, SURFACE_HEIGHT);
    Picture(go, sprite, pictureH * 0.5f - 0.15f, ORDER_SURFACE);
    return go;
}

GameObject* SpeedChange(const char* name, int id, const char* sprite, float bonus, Transform* parent) {
    GameObject* go = Surface(name, sprite, 2.0f, 0.4f, parent);
    Kit::Npc<ChangeVelocityObject>(go, id, NpcType::item)->bonusSpeed = bonus;
    return go;
}

}  // namespace

void CourseTemplates::Register() {
    Kit::Add("Finish", Finish);
    for (const Look& look : LOOKS)
        Kit::Add(look.name, [&look](Transform* parent) { return Obstacle(look, parent); });
    Kit::Add("CoinRow", [](Transform* parent) { return Coin("CoinRow", COIN_ROW_ID, parent); });
    Kit::Add("Coin", [](Transform* parent) { return Coin("Coin", COIN_ID, parent); });
    Kit::Add("Gift", Gift);
    Kit::Add("SpeedPad", [](Transform* parent) {
        return SpeedChange("SpeedPad", SPEED_PAD_ID, "speed_pad", SPEED_BONUS, parent);
    });
    Kit::Add("Honey", [](Transform* parent) { return SpeedChange("Honey", HONEY_ID, "honey", HONEY_BONUS, parent); });
    Kit::Add("Slide", [](Transform* parent) {
        GameObject* go = Surface("Slide", "slide", 3.0f, 0.5f, parent);
        Kit::Npc<SliceObject>(go, SLIDE_ID, NpcType::item)->sliceSpeed = SLIDE_SPEED;
        return go;
    });
    Kit::Add("Slippery", [](Transform* parent) {
        GameObject* go = Surface("Slippery", "slippery", 2.0f, 0.4f, parent);
        Kit::Npc<SlipObject>(go, SLIPPERY_ID, NpcType::item)->sliceSpeed = SLIP_SPEED;
        return go;
    });
}
