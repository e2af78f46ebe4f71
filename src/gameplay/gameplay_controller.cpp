/*
 * Carries a run from start to win by combining flags, polled sequences and per-step scrolling. The
 * distance run is the common clock: spawning, hidden pictures and the finish all wait on the cat's
 * DistanceTraveled(), while MoveRelativeToThePlayer slides the course past it. Being caught sets
 * hasDetected and clears isPlaying; OnContinue then arms isContinue, and the next press in Update
 * resumes the run. Winning sets hasFinish, which shuts out later catches and a second finish.
 * Course spawning is one coroutine walk over a level's milestones, shared by the normal level and
 * the endless mode, which repeats it with a distance offset.
 */
#include "gameplay/gameplay_controller.h"
#include "foundation/singleton_impl.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include "data/data_manager.h"
#include "data/milestone.h"
#include "data/milestone_ids.h"
#include "foundation/smart_pool.h"
#include "foundation/sound_controller.h"
#include "gameplay/course_objects/auto_activation_object.h"
#include "gameplay/course_objects/hidden_object.h"
#include "gameplay/course_objects/npc.h"
#include "gameplay/enermy.h"
#include "gameplay/field_of_view.h"
#include "gameplay/player_controller.h"
#include "gameplay/run_interface.h"
#include "platform/audio/audio_source.h"
#include "platform/core/application.h"
#include "platform/core/camera.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/rect.h"
#include "platform/core/sequence.h"
#include "platform/core/template.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include "platform/core/transform.h"
#include "platform/render/skeleton_animation.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/haptics.h"
#include "platform/tween/tween.h"
#include "platform/tween/tweens.h"
#include "services/firebase_controller.h"

using namespace eng;

namespace {
// Distance before a milestone at which its object is spawned: one at 40 comes in once the cat has
// run 34.
constexpr float SPAWN_AHEAD = 6;
constexpr float HIDDEN_SHOW_DISTANCE = 20;
constexpr float CLOSE_UP_SECONDS = 0.5f;
constexpr float CLOSE_UP_MARGIN = 0.5f;  // world units around the cat and the dog
constexpr float TOP_BAR_SHARE = 0.1f;    // of the screen's height, under the gold and level bar
// The top of each street picture's sky: a screen taller than the picture shows it above.
constexpr uint32_t SKY_TOP[] = {0x7cc8ff, 0x8fd6ff, 0x1b1640};

// Smallest rectangle holding both. Widths are rebuilt from the far edges because Rect stores a
// size, not a second corner: (0, 0, 2, 2) and (3, 1, 1, 4) give (0, 0, 4, 5).
Rect Union(const Rect& a, const Rect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return Rect(x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0);
}

// Goes through the player's vibration setting, so callers need not check it themselves.
void Vibrate(int ms) {
    if (DataManager::Instance()->playerData.vibrations) Haptics::Vibrate(ms);
}

// Reads the NPC off the template's prototype, so an id or type can be checked without spawning a
// copy. Null when the template, its prototype or the component is absent.
NPC* TemplateNpc(Template* t) {
    GameObject* proto = t ? t->Prototype() : nullptr;
    return proto ? proto->GetComponent<NPC>() : nullptr;
}

// Linear search in list order, so the first template wins if two share an id. A non-null result is
// certain to have an NPC on its prototype, which WalkMilestones relies on.
Template* FindTemplate(int id) {
    for (Template* t : DataManager::Instance()->objects)
        if (NPC* npc = TemplateNpc(t); npc && npc->id == id) return t;
    return nullptr;
}

// Works on a copy, leaving the level's own list as it was. The sort matters because WalkMilestones
// waits at one milestone before looking at the next, so an early one listed late would spawn late;
// being stable, it keeps the listed order for equal distances.
std::vector<Milestone> InDistanceOrder(const Level& level) {
    std::vector<Milestone> ms = level.Milestone();
    std::stable_sort(ms.begin(), ms.end(), [](const Milestone& a, const Milestone& b) { return a.distance < b.distance; });
    return ms;
}
}  // namespace

void GameplayController::OnCreate() { Application::SetTargetFrameRate(60); }

int GameplayController::BackgroundIndex() const {
    int count = static_cast<int>(DataManager::Instance()->bgs.size());
    if (count == 0) return 0;
    // Integer division keeps a picture for ten levels and the remainder wraps round: with three
    // pictures, levels 10 to 19 give 1 and level 34 gives 3 % 3 = 0.
    int b = (DataManager::Instance()->playerData.level / 10) % count;
    return b < 0 ? 0 : b;  // a stored negative level must not index before the first picture
}

// Width of the first road tile in world units, the measure for spacing and recycling the scenery.
// Returns 0 when there is no tile or no sprite yet, which callers have to treat as nothing to
// scroll.
float GameplayController::RoadUnit() const {
    if (roads.empty() || !roads[0] || !roads[0]->sprite) return 0;
    return roads[0]->sprite->worldSize().x;
}

void GameplayController::PlaceDecoration(SpriteRenderer* deco, float worldX, float worldZ, int background) {
    DataManager* dm = DataManager::Instance();
    float w = RoadUnit();
    if (background >= 0 && background < static_cast<int>(dm->decos.size()) && !dm->decos[background].empty()) {
        const auto& set = dm->decos[background];
        deco->sprite = set[Random::Range(0, static_cast<int>(set.size()))];
    } else {
        Random::Range(0, 0);  // keep the draws in step with a full set
    }
    // The sideways jitter stays within a quarter of a road width, the same as the spacing Start
    // uses, so neighbours laid out there keep their left-to-right order.
    float r = Random::Range(0.f, w * 0.25f);
    float h = Random::Range(0.5f, 1.5f);
    Transform* t = deco->transform();
    // World position goes first because it also sets y; the random height is then written over the
    // local y. Swapped round, the height would be lost.
    t->SetPosition({worldX + r, 0, worldZ});
    t->localPosition = {t->localPosition.x, h, t->localPosition.z};
}

void GameplayController::Start() {
    DataManager* dm = DataManager::Instance();
    int b = BackgroundIndex();
    // The picture lists can differ in length, so the index is checked against each one separately;
    // a list that is too short leaves what the scene already shows.
    if (bg && b < static_cast<int>(dm->bgs.size())) bg->sprite = dm->bgs[b];
    if (sky && b < static_cast<int>(dm->skies.size())) sky->sprite = dm->skies[b];
    if (Camera* cam = Camera::main(); cam && b >= 0 && b < int(std::size(SKY_TOP)))
        cam->backgroundColor = Color::Hex(SKY_TOP[b]);
    if (b < static_cast<int>(dm->streetBgs.size()))
        for (SpriteRenderer* road : roads) road->sprite = dm->streetBgs[b];
    // Remembers where the course stands as the starting target that MoveRelativeToThePlayer moves
    // left from.
    if (obstacleTrf) startPosRoad = obstacleTrf->position();
    if (roads.empty()) return;
    float w = RoadUnit();
    float left = roads[0]->transform()->position().x - w * 0.5f;
    // Lays the decorations out from the first tile's left edge at quarter-width steps: with a tile
    // 12 wide centred on 0, they start from -6, -3, 0 and so on, each plus its jitter.
    for (size_t i = 0; i < decos.size(); ++i) {
        float z = decos[i]->transform()->localPosition.z;
        PlaceDecoration(decos[i], left + w * 0.25f * static_cast<float>(i), z, b);
    }
}

void GameplayController::Update() {
    // Both flags are needed: hasDetected alone means the cat has just been caught, and only
    // OnContinue adds isContinue, so a press before that does not resume the run.
    if (hasDetected && isContinue && Input::PointerPressed()) {
        hasDetected = false;
        isPlaying = true;
        RunInterface::ContinueHint(false);
        // isContinue is cleared a moment after the press rather than with it, so for that short
        // time Playing() and Continued() both read true.
        Tweens::DelayedCall(0.02f, [this] { isContinue = false; }, false, this);
    }
    if (isPlaying && !hasFinish && curLevelData && playerController &&
        playerController->DistanceTraveled() >= curLevelData->totalDistance)
        OnPlayerFinish();
}

void GameplayController::OnStartGame() {
    SoundController::Instance()->PlayOneShotClipByName(SoundController::START_GAME);
    DataManager* dm = DataManager::Instance();
    int level = dm->playerData.level;
    // A level with no data ends the start here, after the sound but before any sequence, music or
    // event.
    const Level* data = dm->LevelAt(level);
    if (!data) return;
    curLevelData = *data;
    // The level is passed by value, so the sequence keeps its own copy through its waits even if
    // curLevelData is replaced.
    StartSequence(GenerateObstacle(*curLevelData));
    if (curLevelData->level == 1) StartSequence(StartTut());
    SoundController::Instance()->PlayBgMusicByName(SoundController::GAMEPLAY, true);
    FirebaseController::Instance()->TrackEvent("level_start", "level", std::to_string(level));
    RunInterface::PopStartIcon();
}

void GameplayController::OnEnermyDetectedPlayer() {
    if (hasDetected || hasFinish) return;  // nothing catches a cat that has won
    // Set before anything else reacts, so further reports from the cones are dropped until the
    // press after a continue clears it.
    hasDetected = true;
    isPlaying = false;
    if (enermy) enermy->SetAnimation("found", false);
    if (playerController) {
        playerController->SetAnimation("lose", true, false, false);
        playerController->SetActiveCollider(false);
        if (playerController->audioSource) playerController->audioSource->Stop();
        Trace::Emit("caught", {{"distance", playerController->DistanceTraveled()}});
    }
    SoundController::Instance()->PlayOneShotClipByName(SoundController::PLAYER_DEAD);
    SoundController::Instance()->PlayBgMusicByName(SoundController::BOSS_LOSE, false);
    SetActiveFovs(false);
    if (enermy) enermy->PauseAudioSource();
    Vibrate(50);
}

void GameplayController::SetCat(PlayerController* cat) {
    playerController = cat;
    if (cat) cat->run = this;
}

void GameplayController::SetActiveFovs(bool isActive) {
    for (FieldOfView* fov : fovs)
        if (fov) fov->gameObject()->SetActive(isActive);
}

// Asks about the first cone alone, the one the dog drives. activeInHierarchy also turns false when
// a parent object is switched off.
bool GameplayController::CheckEnermyScan() const {
    return !fovs.empty() && fovs[0] && fovs[0]->gameObject()->activeInHierarchy();
}

// Puts the cat and dog back in their resting poses and restarts the dog's attack, but leaves
// isPlaying false and hasDetected true. Update needs that state to recognise the press that
// resumes the run.
void GameplayController::OnContinue() {
    if (playerController) playerController->SetAnimation("stand", true, false, false);
    if (enermy) {
        enermy->SetAnimation("idle", false);
        StartSequence(enermy->EnermyAttack(DataManager::Instance()->playerData.level, 0), enermy);
    }
    SoundController::Instance()->PlayBgMusicByName(SoundController::GAMEPLAY, true);
    isContinue = true;
    // The cat stands still until the player presses: say so.
    RunInterface::ContinueHint(true);
}

void GameplayController::OnPlayerFinish() {
    isPlaying = false;
    // From here OnEnermyDetectedPlayer returns at once and Update's finish test fails, so the win
    // is handled a single time.
    hasFinish = true;
    DataManager* dm = DataManager::Instance();
    dm->canShowRatePopup = true;
    Trace::Emit("win", {{"distance", playerController ? playerController->DistanceTraveled() : 0.f}});
    FirebaseController::Instance()->TrackEvent("level_win", "level", std::to_string(dm->playerData.level));
    // Raised after the event is sent, so winning level 7 reports 7 and then saves 8.
    dm->playerData.level += 1;
    dm->SaveProgress();
    SoundController::Instance()->PlayBgMusicByName(SoundController::WIN, true);
    if (playerController && playerController->audioSource) playerController->audioSource->Stop();
    SetActiveFovs(false);
    // Decided before anyone reacts, so an object put away by another's OnDisableObject still counts.
    std::vector<NPC*> live;
    for (const Weak<NPC>& o : objects)
        if (NPC* npc = o.Get(); npc && npc->isActiveAndEnabled()) live.push_back(npc);
    for (NPC* npc : live) npc->OnDisableObject();
    if (HiddenObject* hidden = RunInterface::Hidden()) hidden->OnDisableObject();
    if (enermy) enermy->OnDisableObject();
    if (!playerController) return;
    Transform* cat = playerController->transform();
    // The cat runs on a little before its win pose. The pointer is tested again in the callback
    // because it may have been cleared while the tween ran.
    Tweens::MoveX(cat, cat->position().x + 1.8f, 0.5f)->OnComplete([this] {
        if (!playerController) return;
        playerController->SetAnimation("win", true, false, false);
        CameraFocusPlayer();
    });
}

// Frames the cat and dog from their animation bounds. If just one has bounds, that one is framed;
// with neither, a 2 by 2 box at the cat's position stands in.
void GameplayController::CameraFocusPlayer() {
    Camera* cam = Camera::main();
    if (!cam || !playerController) return;
    Vector3 cat = playerController->transform()->position();
    Rect shown;
    bool any = playerController->anim && playerController->anim->WorldBounds(shown);
    Rect dog;
    if (enermy && enermy->anim && enermy->anim->WorldBounds(dog)) shown = any ? Union(shown, dog) : dog;
    else if (!any) shown = Rect(cat.x - 1, cat.y, 2, 2);
    // Room around both (the cat's win hops), and the top bar's band kept clear above them.
    float w = shown.width + 2 * CLOSE_UP_MARGIN, h = shown.height + 2 * CLOSE_UP_MARGIN;
    // Takes the larger of two half-heights: one fits the height into the nine tenths below the top
    // bar, the other fits the width through the aspect. A padded 5 by 3.6 area at aspect 0.5 needs
    // 3.6 / 1.8 = 2 for height but 5 / 1 = 5 for width, so 5 is used.
    float half = std::max(h / (2 * (1 - TOP_BAR_SHARE)), w / (2 * cam->aspect()));
    float now = cam->halfHeight();
    half = std::min(half, now);  // a close-up, never a step back
    Vector2 c = shown.center();
    // A tall screen shows more than orthographicSize, its view's centre above the camera.
    float size = now == cam->orthographicSize ? half : half * cam->orthographicSize / now;
    // The view's centre sits a tenth of half above the subjects, which leaves the top tenth free.
    // With half 5 the view spans c.y - 4.5 to c.y + 5.5, and the lower nine units are centred on
    // them. RiseAt is taken off because the camera lies below the view's centre by that amount.
    Vector3 to{c.x, c.y + TOP_BAR_SHARE * half - cam->RiseAt(size), cat.z - 10};
    Tweens::CameraOrthoSize(cam, size, CLOSE_UP_SECONDS);
    Tweens::CameraMove(cam, to, CLOSE_UP_SECONDS)->OnComplete([] { RunInterface::ShowWinPanel(); });
}

Sequence GameplayController::StartTut() {
    // Taught at the dog's first warning, once the running cat is where that scan cannot reach it:
    // the hint's press then stops it behind the boxes, and the hidden mark comes on. A cat already
    // held there needs no lesson (and a held finger could not put the hint away).
    auto hidden = [this] {
        return enermy && enermy->Watching() && playerController && playerController->isMoving &&
               playerController->coll && !enermy->CouldSee(*playerController->coll);
    };
    // Being caught also ends the wait, since the lesson is pointless then and the sequence would
    // otherwise go on polling.
    co_await WaitUntil([this, hidden] { return hasDetected || hidden(); });
    if (hasDetected) co_return;
    RunInterface::ShowTutorial();
    // Again each time the cat runs on under the cone, as soon as it is behind cover.
    while (enermy && enermy->Watching()) {
        // Waits for the previous hint to be gone and the cat to be running under an active cone
        // again, so a hint still on screen is not shown twice. Both waits also end when the dog
        // stops watching, which lets the loop finish instead of hanging.
        co_await WaitUntil([this] {
            return !(enermy && enermy->Watching()) || (!RunInterface::TutorialShowing() && CheckEnermyScan() &&
                                                       playerController && playerController->isMoving);
        });
        co_await WaitUntil([this, hidden] { return !(enermy && enermy->Watching()) || hasDetected || hidden(); });
        if (hasDetected) co_return;
        if (enermy && enermy->Watching()) RunInterface::ShowTutorial();
    }
}

void GameplayController::MoveRelativeToThePlayer(float speed) {
    if (!obstacleTrf) return;
    float dt = Time::fixedDeltaTime;
    float t = std::clamp(dt, 0.f, 1.f);
    // startPosRoad is the running target, not a fixed start: it advances by the exact step, and
    // the container follows it.
    startPosRoad.x -= speed * dt;
    // Keeps just the fraction t of the gap to the target. At speed 5 and a step of 0.02 the target
    // moves 0.1 and the container ends 0.002 short of it, so it trails slightly without the error
    // building up.
    obstacleTrf->SetPosition(startPosRoad + (obstacleTrf->position() - startPosRoad) * t);
    if (decoTrf) {
        // Decorations follow half the road's offset, so they drift past at half speed and look
        // farther away.
        Vector3 p{startPosRoad.x * 0.5f, startPosRoad.y, 0};
        decoTrf->SetPosition(p + (decoTrf->position() - p) * t);
    }
    float w = RoadUnit();
    // A zero width also covers an empty road list, so the modulo by roads.size() below cannot
    // divide by zero.
    if (w <= 0) return;
    if (!decos.empty()) {
        // One decoration is tested per step, in turn; decoIndex keeps counting up and the modulo
        // picks the one whose turn it is.
        SpriteRenderer* deco = decos[decoIndex % decos.size()];
        if (std::abs(deco->transform()->position().x) > w * 0.5f) {
            PlaceDecoration(deco, w * 0.5f, deco->transform()->position().z, BackgroundIndex());
            ++decoIndex;
        }
    }
    size_t n = roads.size();
    Transform* tile = roads[roadIndex % n]->transform();
    Transform* next = roads[(roadIndex + 1) % n]->transform();
    if (std::abs(tile->position().x) > w) {
        Vector3 p = next->position();
        // Placed a width beyond the other tile less 0.02, so the two overlap slightly and no gap
        // shows: with w 10 and the next tile at 0, it goes to 9.98.
        tile->SetPosition({p.x + w - 0.02f, p.y, p.z});
        ++roadIndex;
    }
}

Sequence GameplayController::GenerateObstacle(Level level) {
    if (enermy) StartSequence(enermy->EnermyAttack(DataManager::Instance()->playerData.level, 0), enermy);
    co_await WalkMilestones(level, 0, true);
    // Runs once the walk has ended, so the finish comes in after the last milestone has been dealt
    // with. It is placed at totalDistance, the same value Update compares against, and is not
    // added to objects, so the loop in OnPlayerFinish does not reach it.
    if (Template* t = FindTemplate(MilestoneIds::FINISH)) {
        GameObject* go = Object::Instantiate(t, obstacleTrf);
        if (NPC* npc = go ? go->GetComponent<NPC>() : nullptr) {
            npc->run = this;
            npc->InitData(level.totalDistance);
        }
    } else {
        Log::Error("dont exist npc id " + std::to_string(MilestoneIds::FINISH));
    }
}

Sequence GameplayController::WalkMilestones(Level level, float offset, bool useMilestone) {
    auto reached = [this](float d) {
        // d is captured by value because the predicate is polled after this call has returned.
        return [this, d] { return playerController && playerController->DistanceTraveled() >= d; };
    };
    // The sorted copy lives in the coroutine's frame until the loop ends, so m stays valid across
    // the waits inside it.
    for (const Milestone& m : InDistanceOrder(level)) {
        float d = m.distance + offset;
        if (MilestoneIds::IsHiddenPicture(m.id)) {
            // Waits on its own: the objects after it still come in six units ahead of the cat.
            StartSequence(ShowHiddenAt(d, m.id,
                                       m.id == MilestoneIds::HIDDEN_FOR_A_WHILE ? HIDDEN_SHOW_DISTANCE : level.totalDistance));
            ++placed_;
            continue;
        }
        Template* t = FindTemplate(m.id);
        if (!t) {
            Log::Error("dont exist npc id " + std::to_string(m.id));
            continue;
        }
        // No null check is needed: FindTemplate returns only templates whose prototype has an NPC.
        bool obstacle = TemplateNpc(t)->type == NpcType::obstacle;
        // Holds back the rest of the list too, which is why the milestones must be in distance
        // order. With offset 120, a milestone at 15 becomes 135 and spawns at 129.
        co_await WaitUntil(reached(d - SPAWN_AHEAD));
        int count = MilestoneIds::Copies(m.id, obstacle);
        for (int i = 0; i < count; ++i) {
            GameObject* go = SmartPool::Instance()->Spawn(t, obstacleTrf);
            NPC* npc = go ? go->GetComponent<NPC>() : nullptr;
            if (!npc) continue;
            npc->run = this;
            // A lone object can take the milestone itself. Copies in a row need distances of their
            // own, d, d + ROW_SPACING and so on, and in endless mode the milestone's own distance
            // would lack the offset.
            if (count == 1 && useMilestone)
                npc->InitData(m);
            else
                npc->InitData(d + MilestoneIds::ROW_SPACING * static_cast<float>(i));
            objects.emplace_back(npc);
            ++placed_;
            if (obstacle)
                if (auto* autoObj = go->GetComponent<AutoActivationObject>()) StartSequence(autoObj->OnActive());
        }
    }
}

// Sleeps until the cat reaches the distance, then looks up the hidden object, so one that appears
// during the wait is still found. The run and data are set before OnAction starts it.
Sequence GameplayController::ShowHiddenAt(float distance, int id, float showDistance) {
    co_await WaitUntil([this, distance] { return playerController && playerController->DistanceTraveled() >= distance; });
    if (HiddenObject* hidden = RunInterface::Hidden()) {
        hidden->run = this;
        hidden->SetData(distance, id, showDistance);
        hidden->OnAction();
    }
}

void GameplayController::OnStartEndlessMode() { StartSequence(GenerateObjectEndlessMode()); }

Sequence GameplayController::GenerateObjectEndlessMode() {
    for (;;) {
        DataManager* dm = DataManager::Instance();
        if (dm->levels.empty()) co_return;
        int i = Random::Range(0, static_cast<int>(dm->levels.size()));
        Level level = dm->levels[i];
        // The new level's distances count from where the cat is now. If the last milestone, at 50,
        // spawned at 44, the next pass starts from about 44 and its milestone at 10 lands near 54.
        float c = playerController ? playerController->DistanceTraveled() : 0;
        if (enermy) StartSequence(enermy->EnermyAttack(i, c), enermy);
        int before = placed_;
        co_await WalkMilestones(level, c, false);
        // A level that placed nothing must still give the frame back.
        if (placed_ == before) co_await NextFrame();
    }
}

// Emits the singleton's members for this class here, where singleton_impl.h is included.
template class Singleton<GameplayController>;
