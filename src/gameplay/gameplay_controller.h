#pragma once
#include <cstdint>
#include <optional>
#include <vector>
#include "data/level.h"
#include "foundation/singleton.h"
#include "gameplay/run_view.h"
#include "platform/core/object_handle.h"
#include "platform/core/vector3.h"

class Enermy;
class FieldOfView;
class NPC;
class PlayerController;
namespace eng {
class Sequence;
class SpriteRenderer;
class Transform;
}  // namespace eng

// Runs one level of the gameplay scene: start, finish, caught, continue, win, the first level's
// hints, and the street: its scrolling and the spawning of the course.
class GameplayController : public Singleton<GameplayController>, public RunView {
public:
    // The cone the dog drives is the first.
    std::vector<FieldOfView*> fovs;
    // Every course object spawned in this run, in spawn order; never shrinks.
    std::vector<eng::Weak<NPC>> objects;
    PlayerController* playerController = nullptr;
    Enermy* enermy = nullptr;
    bool hasDetected = false;
    bool isPlaying = false;
    bool isContinue = false;
    eng::SpriteRenderer* bg = nullptr;
    eng::SpriteRenderer* sky = nullptr;  // the background's sun or moon, in front of it
    bool hasFinish = false;
    std::optional<Level> curLevelData;
    bool haveGiftItem = false;
    eng::Transform* obstacleTrf = nullptr;  // the course container; its world x is the distance run
    eng::Transform* decoTrf = nullptr;
    std::vector<eng::SpriteRenderer*> decos;
    std::vector<eng::SpriteRenderer*> roads;  // the first tile's sprite width is the scenery's unit
    int32_t decoIndex = 0;
    int32_t roadIndex = 0;
    eng::Vector3 startPosRoad;

    // Only the frame rate: the singleton accessor finds this controller in the scene.
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void OnStartGame();
    void OnEnermyDetectedPlayer();
    void SetActiveFovs(bool isActive);
    bool CheckEnermyScan() const;
    void OnContinue();
    void OnPlayerFinish();
    // Pulls the street left by speed x the physics step and recycles the scenery.
    void MoveRelativeToThePlayer(float speed);
    void OnStartEndlessMode();
    // The run's cat, which then sees the run through this controller.
    void SetCat(PlayerController* cat);

    // What the run's pieces see of it.
    PlayerController* Cat() const override { return playerController; }
    bool Playing() const override { return isPlaying; }
    bool Detected() const override { return hasDetected; }
    bool Continued() const override { return isContinue; }
    eng::Transform* Course() const override { return obstacleTrf; }
    void MoveWorld(float speed) override { MoveRelativeToThePlayer(speed); }
    void TakeGift() override { haveGiftItem = true; }
    const std::vector<FieldOfView*>& Cones() const override { return fovs; }
    void SetConesActive(bool active) override { SetActiveFovs(active); }
    bool ScanGoesOn() const override { return CheckEnermyScan(); }
    void CatSeen() override { OnEnermyDetectedPlayer(); }

private:
    eng::Sequence StartTut();
    // Closes in on the cat and the dog together, then shows the win panel.
    void CameraFocusPlayer();
    eng::Sequence GenerateObstacle(Level level);
    eng::Sequence GenerateObjectEndlessMode();
    // Walks milestones in distance order, each shifted by `offset`; with `useMilestone` the
    // spawned objects get the milestone itself, otherwise its shifted distance.
    eng::Sequence WalkMilestones(Level level, float offset, bool useMilestone);
    eng::Sequence ShowHiddenAt(float distance, int id, float showDistance);
    int BackgroundIndex() const;
    float RoadUnit() const;
    void PlaceDecoration(eng::SpriteRenderer* deco, float worldX, float worldZ, int background);
    int placed_ = 0;  // milestones handled, so an endless pass that placed nothing yields
};
