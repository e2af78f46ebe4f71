/*
 * Builds the dog on its ledge together with its view cone, the signs over its head and the picture
 * of a catch, and wires them into one another. The cone, the signs and the caught view are
 * siblings of the dog under the given parent, not its children, so moving the dog's transform does
 * not carry them along. The eye is placed early because the cone's origin and the signs are set
 * from its world position. The glint, the cone, the two signs and the caught view start inactive,
 * and a gameplay controller, when given, is linked both ways.
 */
#include "scenes/dog_builder.h"
#include "gameplay/caught_view.h"
#include "gameplay/course_objects/npc_type.h"
#include "gameplay/enermy.h"
#include "gameplay/field_of_view.h"
#include "gameplay/gameplay_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/color.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/wiring.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skeleton_animation.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

using namespace eng;

namespace {
constexpr int ORDER_CONE = 3;  // over the road's surfaces, under the dog, the cat and what hides it
constexpr int ORDER_DOG = 5;
constexpr int ORDER_GLINT = 6;
constexpr int ORDER_MARKER = 30;  // over everything on the street
constexpr float MARKER_ABOVE_EYE = 1.5f;  // clear of the tallest hat
constexpr float MARKER_SCALE = 0.8f;
constexpr float GLINT_X = 0.25f;
constexpr float GLINT_SCALE = 0.3f;
constexpr Color CONE_COLOR = Color::Hex(0xffc23d, 0.6f);
constexpr Color CONE_EDGE_COLOR = Color::Hex(0xff7a00, 0.95f);
constexpr Color CAUGHT_CONE_COLOR = Color::Hex(0xff3b30, 0.5f);
constexpr Color CAUGHT_RAY_COLOR = Color::Hex(0xff1a1a, 0.95f);
}  // namespace

Enermy* DogBuilder::Build(GameplayController* gc, Transform* parent) {
    // The ledge it watches the street from.
    GameObject* ledge = GameObject::Create("ledge", parent);
    // With the pivot at the picture's top centre, set below, the ledge's top edge lies 0.12 under
    // the dog's own origin.
    ledge->transform()->localPosition = {DOG_X, DOG_Y - 0.12f, 0};
    auto* ledgeSprite = ledge->AddComponent<SpriteRenderer>();
    ledgeSprite->sprite = Sprite::Find("Objects", "ledge");
    // The pivot belongs to the sprite and not to the renderer, so it can only be set when the
    // picture was found; without one the ledge object remains but has no sprite.
    if (ledgeSprite->sprite) ledgeSprite->sprite->pivot = {0.5f, 1};
    ledgeSprite->sortingOrder = ORDER_CONE - 1;  // the cone shows over it

    GameObject* dog = GameObject::Create("Enermy", parent);
    dog->transform()->localPosition = {DOG_X, DOG_Y, 0};
    auto* skeleton = dog->AddComponent<SkeletonAnimation>();  // before the dog, which takes it on creation
    skeleton->skeletonFile = "Skeletons/dog/dog.json";
    skeleton->spriteFolder = "Skeletons/dog";
    // At this scale 100 units of the skeleton make one world unit.
    skeleton->scale = 0.01f;
    skeleton->sortingOrder = ORDER_DOG;
    dog->AddComponent<AudioSource>();

    GameObject* leftEye = GameObject::Create("leftEye", dog->transform());
    leftEye->transform()->localPosition = {0, EYE_Y, 0};
    // A glint that crosses the face while the dog scans.
    GameObject* rightEye = GameObject::Create("rightEye", leftEye->transform());
    // Measured from leftEye, its parent, so the glint starts 0.25 to the right at the same height
    // and follows if that eye is moved.
    rightEye->transform()->localPosition = {GLINT_X, 0, 0};
    rightEye->transform()->localScale = {GLINT_SCALE, GLINT_SCALE, 1};
    auto* glint = rightEye->AddComponent<SpriteRenderer>();
    glint->sprite = Sprite::Find("Objects", "coin_shine");
    glint->sortingOrder = ORDER_GLINT;
    rightEye->SetActive(false);

    auto* enermy = dog->AddComponent<Enermy>();
    enermy->type = NpcType::enermy;
    enermy->leftEye = leftEye->transform();
    enermy->rightEye = rightEye->transform();

    // Rays and vertices are in world space, so the cone's object stays at the world origin.
    GameObject* cone = GameObject::Create("FieldOfView", parent);
    cone->AddComponent<MeshFilter>();
    auto* coneRenderer = cone->AddComponent<MeshRenderer>();
    coneRenderer->sortingOrder = ORDER_CONE;
    coneRenderer->material.color = CONE_COLOR;
    auto* fov = cone->AddComponent<FieldOfView>();
    fov->MeshRenderer = coneRenderer;
    // Its outline, drawn over the fill (a child comes after its parent at one order).
    GameObject* edgeObj = GameObject::Create("edge", cone->transform());
    fov->edge = edgeObj->AddComponent<MeshFilter>();
    auto* edgeRenderer = edgeObj->AddComponent<MeshRenderer>();
    edgeRenderer->sortingOrder = ORDER_CONE;
    edgeRenderer->material.color = CONE_EDGE_COLOR;
    fov->fov = CONE_FOV;
    fov->startingAngle = CONE_START_ANGLE;
    // A world position, read once the eye hangs in its place under the dog. This line does not
    // follow later moves, so the parent should stand where it belongs before Build is called.
    fov->origin = leftEye->transform()->position();
    // The warning over the dog's head, shown with the cone.
    GameObject* marker = GameObject::Create("triangle", cone->transform());
    // Set in world space, because the marker hangs under the cone and not under the dog; a local
    // offset would be counted from the cone's object.
    marker->transform()->SetPosition(leftEye->transform()->position() + Vector3{0, MARKER_ABOVE_EYE, 0});
    marker->transform()->localScale = {MARKER_SCALE, MARKER_SCALE, 1};
    auto* markerRenderer = marker->AddComponent<SpriteRenderer>();
    markerRenderer->sprite = Sprite::Find("Objects", "triangle");
    markerRenderer->sortingOrder = ORDER_MARKER;
    fov->triangle = marker->transform();
    // The same picture at the same spot as the cone's marker, but outside the cone's tree, so it
    // can be shown while the cone is inactive.
    GameObject* sign = GameObject::Create("warningSign", parent);
    sign->transform()->SetPosition(leftEye->transform()->position() + Vector3{0, MARKER_ABOVE_EYE, 0});
    sign->transform()->localScale = {MARKER_SCALE, MARKER_SCALE, 1};
    auto* signRenderer = sign->AddComponent<SpriteRenderer>();
    signRenderer->sprite = Sprite::Find("Objects", "triangle");
    signRenderer->sortingOrder = ORDER_MARKER;
    sign->SetActive(false);
    enermy->warningSign = sign->transform();
    GameObject* run = GameObject::Create("runSign", parent);
    // Shares its place and sorting order with warningSign, so the two would overlap if both were
    // active.
    run->transform()->SetPosition(leftEye->transform()->position() + Vector3{0, MARKER_ABOVE_EYE, 0});
    run->transform()->localScale = {MARKER_SCALE, MARKER_SCALE, 1};
    auto* runRenderer = run->AddComponent<SpriteRenderer>();
    runRenderer->sprite = Sprite::Find("Objects", "run_sign");
    runRenderer->sortingOrder = ORDER_MARKER;
    run->SetActive(false);
    enermy->runSign = run->transform();
    // Hides the outline and the marker as well, since both are children of the cone.
    cone->SetActive(false);

    // What saw the cat, kept on screen from a catch to the fail popup.
    GameObject* caughtObj = GameObject::Create("CaughtView", parent);
    auto* caught = caughtObj->AddComponent<CaughtView>();
    caught->cone = caughtObj->AddComponent<MeshFilter>();
    auto* caughtRenderer = caughtObj->AddComponent<MeshRenderer>();
    caughtRenderer->sortingOrder = ORDER_CONE;
    caughtRenderer->material.color = CAUGHT_CONE_COLOR;
    // The ray gets an object of its own because it needs a separate mesh, colour and sorting order
    // from the caught cone.
    GameObject* rayObj = GameObject::Create("ray", caughtObj->transform());
    caught->ray = rayObj->AddComponent<MeshFilter>();
    auto* rayRenderer = rayObj->AddComponent<MeshRenderer>();
    // One below the markers, which makes 29: the ray crosses over the dog at 5 and the hiding
    // spots at 20, yet stays under the signs at 30.
    rayRenderer->sortingOrder = ORDER_MARKER - 1;
    rayRenderer->material.color = CAUGHT_RAY_COLOR;
    caughtObj->SetActive(false);
    fov->caught = caught;

    // Without a controller the dog is still built and returned, but run stays unset on the dog and
    // the cone. That is why the checks of run sit inside this block.
    if (gc) {
        gc->enermy = enermy;
        // Each Build with the same controller adds another cone to this list, while gc->enermy is
        // overwritten and keeps only the latest dog.
        gc->fovs.push_back(fov);
        enermy->run = gc;
        fov->run = gc;
        Wiring::Check(enermy, {ENG_WIRED(enermy, run)});
        Wiring::Check(fov, {ENG_WIRED(fov, run)});
    }
    // These links are made with or without a controller, so they are checked in both cases, after
    // the last of them is set.
    Wiring::Check(enermy, {ENG_WIRED(enermy, leftEye), ENG_WIRED(enermy, rightEye), ENG_WIRED(enermy, warningSign),
        ENG_WIRED(enermy, runSign)});
    Wiring::Check(fov, {ENG_WIRED(fov, MeshRenderer), ENG_WIRED(fov, edge), ENG_WIRED(fov, triangle),
        ENG_WIRED(fov, caught)});
    Wiring::Check(caught, {ENG_WIRED(caught, cone), ENG_WIRED(caught, ray)});
    return enermy;
}
