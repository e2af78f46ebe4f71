#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/gold_change_event.h"
#include "data/item_data.h"
#include "data/level.h"
#include "data/player_data.h"
#include "data/shop_data.h"
#include "data/wind_reward_data.h"
#include "platform/core/behaviour.h"
#include "platform/core/notification.h"
#include "platform/core/sequence.h"

namespace eng {
class AudioClip;
class Sprite;
class Template;
}  // namespace eng

// Owns the player record, the catalogues and the looked-up assets; made on first use from the
// template "DataManager" and kept across scene loads.
class DataManager : public eng::Behaviour {
public:
    using OnGoldChange = GoldChangeEvent::Handler;
    using SpriteList = std::vector<std::shared_ptr<eng::Sprite>>;

    static constexpr const char* PLAYER_DATA_KEY = "PlayerData";

    // News of the item rules for the interface, which this layer cannot see: the interface
    // subscribes (naming its object, so a scene's panels drop out with the scene).
    static inline eng::Notification<> onLevelItemsUpdated;                // after the level-unlock rule
    static inline eng::Notification<const ItemData&> onDailyItemUnlocked;  // the one item a login day unlocked
    static inline eng::Notification<> onDailyItemsUpdated;                // after every run of the daily rule

    // Registers the template "DataManager" (an object holding this component).
    static void RegisterTemplate();
    // The manager with everything loaded: one made by Early() finishes its loading here at once.
    static DataManager* Instance();
    // The manager as the loading screen's first frame needs it: the record (the first start's
    // saved) and the item catalogue. The clips, levels, store, rewards, pictures and course
    // objects load over the next frames, one list a frame, unless Instance() is asked first.
    static DataManager* Early();
    static bool HasInstance();
    // True once every list and folder is loaded.
    bool complete() const { return stage_ >= STAGES; }

    PlayerData playerData;
    GoldChangeEvent onGoldChange;
    int GoldBefore = 0;
    std::vector<Level> levels;
    std::vector<eng::Template*> objects;  // course-object templates of "Objects"; read the id off the prototype
    SpriteList bgs;
    SpriteList skies;  // entry i the sun or moon over background i, from "Bgs/Sky"
    SpriteList streetBgs;
    std::vector<SpriteList> decos;  // entry i from "Decos/i", one per background
    std::vector<ItemData> itemDatas;
    SpriteList itemsImg;
    std::vector<ShopData> shopDatas;
    std::map<std::string, eng::AudioClip*> audioClips;  // owned by the audio system
    std::vector<WindRewardData> windRewardDatas;
    bool canShowRatePopup = false;

    // The clip of that name from "AudioClip", or nullptr: before the folder is in, its file alone
    // is loaded (the same clip the folder lists later).
    eng::AudioClip* Clip(const std::string& name);

    int Gold() const { return playerData.gold; }
    // Raises onGoldChange even when the amount stays the same.
    void SetGold(int value);
    // Level index `index`: a designed one, and past the last of them a generated one (the same
    // index always the same level); nullptr below 0 or past the generator's last number.
    const Level* LevelAt(int index);
    int CurLevel() const { return playerData.level; }
    void SetCurLevel(int value) { playerData.level = value; }
    // For trying levels from the command line, once loading is done.
    void SetLevelForTrying(int level);

    void Save();
    // Progress the screen has acknowledged (a win, a claim, a purchase, free gold): saved once at
    // the end of this frame, however many calls the frame makes, so a crash cannot take it back.
    void SaveProgress();
    void UpdateLevelUnlockItem();
    void UpdateDailyRewardItem();
    // False as well when the store has no price step left.
    bool CheckHaveEnoughGoldToBuyShop() const;
    // The next item to be won by levels, or nullptr.
    const ItemData* GetCurItemLevel() const;
    // The day test of loading: true when today differs from the last counted day.
    bool CountLoginDay();

    // The item rules on their own, without the interface: Level items, and the one daily item
    // unlocked (or nullptr).
    void ApplyLevelUnlockRule();
    const ItemData* ApplyDailyLoginRule();

    SaveDataItem* FindCollectionItem(int id);

    void OnCreate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void OnLowMemory() override;

private:
    std::map<int, Level> generated_;
    static DataManager* Make(bool whole);
    void LoadData();
    // Loads the lists that the first frame does not need, from stage_ up to `until`.
    void LoadStages(int until);
    eng::Sequence LoadInFrames();
    void LoadPlayerData();
    void KeepUnreadableRecord(const std::string& text, const std::string& why);
    void ClaimBonusItems();
    SaveDataItem& AddCollectionItem(const ItemData& item, SaveDataItem::ItemStatus status);

    eng::Sequence SaveAtEndOfFrame();

    static constexpr int STAGES = 7;
    bool loaded_ = false;
    int stage_ = 0;  // how many of the later lists are loaded
    bool firstStart_ = false;     // no record was stored: the start saves once it is complete
    bool progressPending_ = false;
};
