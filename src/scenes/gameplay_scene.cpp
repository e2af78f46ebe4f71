#include "scenes/gameplay_scene.h"
#include <memory>
#include "data/data_manager.h"
#include "gameplay/course_objects/npc_type.h"
#include "gameplay/enermy.h"
#include "gameplay/field_of_view.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/hidden_cue.h"
#include "gameplay/layers.h"
#include "gameplay/player_controller.h"
#include "gameplay/scenery/sky_body.h"
#include "platform/audio/audio_source.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/core/wiring.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/skeleton_animation.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "scenes/dog_builder.h"
#include "scenes/gameplay_ui.h"
#include "services/ads_controller.h"
#include "services/firebase_controller.h"

using namespace eng;

namespace {
// Portrait: 7 units above and below the centre, about 3.9 either side at 9:16. Centred 2 to
// the right of the cat, the cat stands in the left quarter and x 6 is just past the right edge.
constexpr float CAMERA_X = 1.2f;
constexpr float CAMERA_Y = 3.8f;
constexpr float CAMERA_SIZE = 7;
constexpr float ROAD_Y = -0.6f;
constexpr float DECO_Y = 0.2f;
constexpr int ROAD_TILES = 2;  // the recycling lines tiles up end to end for two
// A tile must reach from one tile behind the cat to past the right edge: 12 > 3.94 + 2 + 6.
constexpr float MIN_ROAD_WIDTH = 12;
constexpr float DEFAULT_PIXELS_PER_UNIT = 100;
constexpr int DECORATIONS = 7;
// The sun or moon: in the sky's top right corner, right of the top bar's level badges.
constexpr float SKY_X = 3.75f;
constexpr float SKY_BELOW_TOP = 0.35f;

// Sorting orders, back to front.
constexpr int ORDER_BG = -100;
constexpr int ORDER_SKY = -90;
constexpr int ORDER_DECO = -60;
constexpr int ORDER_ROAD = -50;
constexpr int ORDER_CAT = 10;
constexpr Color DECO_TINT{0.78f, 0.84f, 0.92f, 0.7f};
constexpr int ORDER_CUE = 30;  // over the cover the cat hides behind
constexpr float HIDDEN_CUE_ABOVE = 1.5f;
constexpr float HIDDEN_CUE_SCALE = 0.6f;

SpriteRenderer* AddSprite(GameObject* go, std::shared_ptr<Sprite> sprite, int order) {
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingOrder = order;
    return r;
}
}  // namespace

void GameplayScene::Register() {
    SceneManager::RegisterScene(NAME, [] {
        BuildWorld();
        GameplayUi::Build();
        // The game's side of the rewarded advertisements: starts the service and keeps one loaded.
        GameObject::Create("AdsController")->AddComponent<AdsController>();
        // Installs the configuration defaults and fetches before the first frame, not at the first event.
        GameObject::Create("FirebaseController")->AddComponent<FirebaseController>();
    });
}

void GameplayScene::BuildWorld() {
    Layers::RegisterNames();
    Layers::KeepCourseObjectsApart();
    GameObject* gcObj = GameObject::Create("GameplayController");
    auto* gc = gcObj->AddComponent<GameplayController>();

    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->transform()->localPosition = {CAMERA_X, CAMERA_Y, -10};
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = CAMERA_SIZE;
    // A phone taller than the game's shape sees more sky and pavement, never less of the street.
    cam->widthKeptBelow = float(Canvas::REFERENCE_WIDTH / Canvas::REFERENCE_HEIGHT);
    cam->extraAbove = 1;  // the street and the pavement stay against the interface's bottom

    // Rides with the camera, so it still fills the view when the win slides the camera over.
    GameObject* bgObj = GameObject::Create("bg", camObj->transform());
    bgObj->transform()->localPosition = {0, 0, 10};
    gc->bg = AddSprite(bgObj, nullptr, ORDER_BG);
    GameObject* skyObj = GameObject::Create("sky", bgObj->transform());
    auto* place = skyObj->AddComponent<SkyBody>();
    place->x = SKY_X;
    place->belowTop = SKY_BELOW_TOP;
    place->viewSize = CAMERA_SIZE;
    skyObj->transform()->localPosition = {SKY_X, CAMERA_SIZE - SKY_BELOW_TOP, 0};
    gc->sky = AddSprite(skyObj, nullptr, ORDER_SKY);

    GameObject* deco = GameObject::Create("decoTrf");
    deco->transform()->localPosition = {0, DECO_Y, 0};
    gc->decoTrf = deco->transform();
    // The street's scenery stands back: paler than the course, so nothing behind the street
    // passes for cover.
    for (int i = 0; i < DECORATIONS; ++i) {
        SpriteRenderer* d = AddSprite(GameObject::Create("deco_" + std::to_string(i), gc->decoTrf), nullptr, ORDER_DECO);
        if (d) d->color = DECO_TINT;
        gc->decos.push_back(d);
    }

    GameObject* course = GameObject::Create("obstacleTrf");
    gc->obstacleTrf = course->transform();
    // Two tiles leapfrogging cover the view only when each is at least MIN_ROAD_WIDTH wide:
    // narrower road pictures are drawn wider (fewer source pixels per unit) and squashed back
    // to their height by the tile's scale. Every road picture has the same width.
    const auto& roadSprites = DataManager::Instance()->streetBgs;
    for (const auto& sprite : roadSprites)
        if (sprite->worldSize().x < MIN_ROAD_WIDTH)
            sprite->pixelsPerUnit *= sprite->worldSize().x / MIN_ROAD_WIDTH;
    float w = roadSprites.empty() ? 0 : roadSprites.front()->worldSize().x;
    float squash = roadSprites.empty() ? 1 : roadSprites.front()->pixelsPerUnit / DEFAULT_PIXELS_PER_UNIT;
    // End to end from world x 0, overlapping as the recycling does.
    for (int i = 0; i < ROAD_TILES; ++i) {
        GameObject* tile = GameObject::Create("road_" + std::to_string(i), gc->obstacleTrf);
        tile->transform()->localPosition = {static_cast<float>(i) * (w - 0.02f), ROAD_Y, 0};
        tile->transform()->localScale = {1, squash, 1};
        gc->roads.push_back(AddSprite(tile, nullptr, ORDER_ROAD));
    }

    GameObject* cat = GameObject::Create("Cat");
    cat->layer = Layers::PLAYER;
    auto* catSkeleton = cat->AddComponent<SkeletonAnimation>();  // before the controller, which finds it on creation
    catSkeleton->skeletonFile = "Skeletons/cat/cat.json";
    catSkeleton->spriteFolder = "Skeletons/cat";
    catSkeleton->sortingOrder = ORDER_CAT;
    auto* catBox = cat->AddComponent<BoxCollider2D>();
    catBox->size = {0.9f, 0.6f};
    catBox->offset = {0, 0.3f};
    cat->AddComponent<AudioSource>()->loop = true;
    auto* catController = cat->AddComponent<PlayerController>();
    catController->speedMove = 3;
    gc->SetCat(catController);
    // The mark that shows the cat is hidden from the scan under way.
    GameObject* cue = GameObject::Create("HiddenCue", cat->transform());
    cue->transform()->localPosition = {0, HIDDEN_CUE_ABOVE, 0};
    cue->transform()->localScale = {HIDDEN_CUE_SCALE, HIDDEN_CUE_SCALE, 1};
    auto* cueMark = cue->AddComponent<SpriteRenderer>();
    cueMark->sprite = Sprite::Find("Objects", "hidden_check");
    cueMark->sortingOrder = ORDER_CUE;
    cueMark->SetEnabled(false);
    auto* hiddenCue = cue->AddComponent<HiddenCue>();
    hiddenCue->mark = cueMark;
    hiddenCue->run = gc;

    hiddenCue->dog = DogBuilder::Build(gc);
    Wiring::Check(hiddenCue, {ENG_WIRED(hiddenCue, mark), ENG_WIRED(hiddenCue, run), ENG_WIRED(hiddenCue, dog)});
    Wiring::Check(gc, {ENG_WIRED(gc, bg), ENG_WIRED(gc, sky), ENG_WIRED(gc, decoTrf), ENG_WIRED(gc, decos), ENG_WIRED(gc, obstacleTrf),
        ENG_WIRED(gc, roads), ENG_WIRED(gc, playerController), ENG_WIRED(gc, enermy), ENG_WIRED(gc, fovs)});
}
