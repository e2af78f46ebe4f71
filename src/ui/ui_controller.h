#pragma once
#include <functional>
#include <string>
#include <vector>

#include "foundation/singleton.h"

namespace eng { class Button; }
class PausePanel;
class QuitPopup;
class DailyRewardPopup;
class FailPopup;
namespace eng { class GameObject; }
class HiddenObject;
class HomeScreenPanel;
namespace eng { class InputField; }
class RateUsPopup;
class RewardPanel;
namespace eng { class Sequence; }
class SettingPopup;
class SkinPanel;
class StartUnlockDailyPopup;
class StorePanel;
namespace eng {
class Template;
class Text;
}  // namespace eng
class Toast;
class TopbarPanel;
namespace eng { class Transform; }
class TutPanel;
class UnlockItemPopup;
class WinPanel;

// Holds every panel of the gameplay scene, opens the home screen and runs the gold effects.
// A panel that is not in the scene is left null and simply skipped.
class UIController : public Singleton<UIController> {
public:
    static constexpr const char* NO_VIDEO = "No video right now, try again later";

    TopbarPanel* topbarPanel = nullptr;
    HomeScreenPanel* homeScreenPanel = nullptr;
    RewardPanel* rewardPanel = nullptr;
    StorePanel* storePanel = nullptr;
    WinPanel* winPanel = nullptr;
    SkinPanel* skinPanel = nullptr;
    TutPanel* tutPanel = nullptr;
    FailPopup* failPopup = nullptr;
    DailyRewardPopup* dailyRewardPopup = nullptr;
    UnlockItemPopup* unlockItemPopup = nullptr;
    StartUnlockDailyPopup* startUnlockDailyPopup = nullptr;
    SettingPopup* settingPopup = nullptr;
    RateUsPopup* rateUsPopup = nullptr;
    HiddenObject* hiddenObject = nullptr;
    eng::InputField* levelInput = nullptr;
    eng::Button* setLvBtn = nullptr;  // the scene binds it to OnBtnSetLvClicked
    eng::Template* goldPrefab = nullptr;
    eng::GameObject* startIcon = nullptr;
    PausePanel* pausePanel = nullptr;  // the back key during a run
    QuitPopup* quitPopup = nullptr;    // the back key on the home screen
    eng::GameObject* continueHint = nullptr;  // "tap to go on" after a continue, until the press
    Toast* toast = nullptr;  // short messages over everything
    eng::GameObject* runHint = nullptr;       // teaches the run warning; takes no press

    void SetNotifiCollectionBtn();
    // Counts txtGold from GoldBefore to Gold; call right after Gold was set.
    void PlayChangeGoldEffect(eng::Text* txtGold, std::function<void()> callback);
    // Flies `count` gold icons from startPos to des; callback when the first one lands.
    void SpawnGold(eng::Transform* startPos, eng::Transform* des, float duration, int count, std::function<void()> callback);
    void OnBtnSetLvClicked();

    // Names of the panels showing now, in hierarchy order (for the state dump).
    std::vector<std::string> ShowingPanelNames() const;

    // Hides the level shortcut; the instance is found by the first Instance() call.
    void OnCreate() override;
    void Start() override;

private:
    eng::Sequence IPlayChangeGoldEffect(eng::Text* txtGold, std::function<void()> callback);
    void OfferRateUs();
};
