/*
 * Makes the one live manager, fills it in two steps and writes the player record back. Make runs
 * LoadData first, for the record and the item catalogue; the other lists follow in numbered
 * stages, at once through Instance() or one a frame after Early(). `stage_` counts the finished
 * stages, and both ways advance it through LoadStages, so they can overlap without loading a list
 * twice. The item rules compare the catalogue with `playerData` and add entries to its collection.
 * Changes stay in memory until Save, which runs on pause, quit, low memory or at the end of a
 * frame that asked for it.
 */
#include "data/data_manager.h"
#include "data/level_generator.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "data/json_list.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/device_clock.h"
#include "platform/core/engine_context.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/prefs.h"
#include "platform/core/resources.h"
#include "platform/core/template.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include "platform/render/sprite.h"

using namespace eng;

namespace {
constexpr const char* TEMPLATE_NAME = "DataManager";
constexpr const char* UNREADABLE_KEY = "PlayerData.unreadable";
constexpr const char* CLIP_FOLDER = "AudioClip";

Weak<DataManager> instance;
Weak<DataManager>& Live() { return instance; }
// The manager and the notices of a run end with it; the next run loads the record afresh.
const EngineContext::ShutdownHook forget([] {
    instance = {};
    // These are static members and outlive the manager, so the subscribers of the ended run have
    // to be dropped by hand.
    DataManager::onLevelItemsUpdated.Clear();
    DataManager::onDailyItemUnlocked.Clear();
    DataManager::onDailyItemsUpdated.Clear();
});

// A missing asset has been reported by the loader already; a malformed one is reported here,
// with where it went wrong. Either way the list stays empty and the game goes on.
template <class T>
void LoadList(const char* asset, std::vector<T>& out) {
    // Cleared before the asset is looked for, so a missing one leaves an empty list and not an old
    // one.
    out.clear();
    auto text = Resources::LoadText(asset);
    if (!text) return;
    std::string error;
    if (!JsonList::Parse(*text, out, error)) Log::Error("text asset \"" + std::string(asset) + "\" unreadable: " + error);
}
}  // namespace

void DataManager::RegisterTemplate() {
    Resources::RegisterTemplate(TEMPLATE_NAME, [](Transform* parent) {
        GameObject* go = GameObject::Create(TEMPLATE_NAME, parent);
        go->AddComponent<DataManager>();
        return go;
    });
}

bool DataManager::HasInstance() { return Live().Get() != nullptr; }

DataManager* DataManager::Instance() {
    if (DataManager* live = Live().Get()) {
        // A manager from Early() may still be loading by frames. The remaining stages run here,
        // before the caller gets it, and the waiting sequence then finds nothing left to do.
        if (!live->complete()) live->LoadStages(STAGES);
        return live;
    }
    return Make(true);
}

DataManager* DataManager::Early() {
    if (DataManager* live = Live().Get()) return live;
    return Make(false);
}

// With `whole` every stage is loaded before returning; without it only the record and the
// catalogue are sure to be in.
DataManager* DataManager::Make(bool whole) {
    Template* t = Resources::FindTemplate(TEMPLATE_NAME);
    if (!t) {
        RegisterTemplate();
        t = Resources::FindTemplate(TEMPLATE_NAME);
    }
    GameObject* go = t->Instantiate();
    DataManager* made = go ? go->GetComponent<DataManager>() : nullptr;
    if (!made) {
        // A template without the component: make one rather than hand out nothing.
        Log::Error("template \"DataManager\" has no DataManager component");
        if (!go) go = GameObject::Create(TEMPLATE_NAME);
        made = go->AddComponent<DataManager>();
    }
    // Built inside a larger construction, OnCreate is still to come: load now so the caller sees data.
    if (!made->loaded_) made->LoadData();
    if (whole)
        made->LoadStages(STAGES);
    else if (!made->complete())
        made->StartSequence(made->LoadInFrames());
    // Set only after the loading above, so nothing that runs during it may call Instance() or
    // Early(): they would find no live manager and make another.
    Live() = Weak<DataManager>(made);
    Object::KeepAcrossScenes(go);
    return made;
}

// Make may have loaded already. A second LoadData would replace the record in memory with the
// stored one and lose unsaved changes.
void DataManager::OnCreate() {
    if (!loaded_) LoadData();
}

void DataManager::OnAppPause(bool paused) {
    if (paused) Save();
}

void DataManager::OnAppQuit() { Save(); }

void DataManager::OnLowMemory() { Save(); }

// GoldBefore is set first, so a handler sees both amounts: going from 100 to 150, it reads
// GoldBefore 100 and Gold() 150. Nothing is saved here; the caller asks for that.
void DataManager::SetGold(int value) {
    GoldBefore = playerData.gold;
    playerData.gold = value;
    Trace::Emit("gold", {{"before", GoldBefore}, {"after", value}});
    if (onGoldChange.HasSubscribers()) onGoldChange.Raise();
}

void DataManager::SetLevelForTrying(int level) {
    if (level < 0) {
        Log::Error("level " + std::to_string(level) + " cannot be tried; keeping level " +
                   std::to_string(playerData.level));
        return;
    }
    // This is the record's own level, so the next Save stores it.
    playerData.level = level;
}

void DataManager::Save() {
    Prefs::SetString(PLAYER_DATA_KEY, playerData.Dump());
    Prefs::Save();  // a store that cannot write says so itself, once
    Trace::Emit("save", {{"key", PLAYER_DATA_KEY}});
}

// The first call in a frame starts the sequence and later ones return at once. Their changes are
// still saved, because the record is written out only when the frame ends.
void DataManager::SaveProgress() {
    if (progressPending_) return;
    progressPending_ = true;
    StartSequence(SaveAtEndOfFrame());
}

Sequence DataManager::SaveAtEndOfFrame() {
    co_await WaitEndOfFrame();
    // Cleared before saving, so a request made from here on starts a save of its own.
    progressPending_ = false;
    Save();
}

// What the record needs first; the other lists never touch the record, so they may come in later
// frames (the music's clip is looked up by name meanwhile).
void DataManager::LoadData() {
    // Set first, so that an OnCreate still to come does not load again. The order below matters
    // too: the bonus items need both the record and the catalogue, and the login day is counted in
    // the record just read.
    loaded_ = true;
    LoadPlayerData();
    LoadList("ItemData", itemDatas);
    ClaimBonusItems();
    CountLoginDay();
    // A new record is stored as the player first has it: with the starting items and day one.
    if (firstStart_) Save();
    firstStart_ = false;
}

// Runs the stages from `stage_` up to but not including `until`: with `stage_` at 1, LoadStages(2)
// loads only "LevelData" and leaves 2. A value past STAGES is harmless, and a finished stage is
// not repeated. STAGES must equal the number of cases, and Clip relies on the clips being stage 0.
void DataManager::LoadStages(int until) {
    for (; stage_ < until && stage_ < STAGES; ++stage_) {
        switch (stage_) {
            case 0:
                audioClips.clear();
                for (AudioClip* clip : AudioClip::LoadAll(CLIP_FOLDER)) audioClips[clip->name()] = clip;
                break;
            case 1: LoadList("LevelData", levels); break;
            case 2:
                LoadList("ShopData", shopDatas);
                LoadList("WinRewardData", windRewardDatas);
                break;
            case 3: itemsImg = Sprite::LoadAll("IconShop"); break;
            case 4:
                streetBgs = Sprite::LoadAll("Roads");
                bgs = Sprite::LoadAll("Bgs");
                skies = Sprite::LoadAll("Bgs/Sky");
                break;
            case 5:
                // Sized by `bgs`, so the backgrounds' stage must come before this one: three
                // backgrounds read "Decos/0" to "Decos/2".
                decos.clear();
                decos.reserve(bgs.size());
                for (size_t i = 0; i < bgs.size(); ++i) decos.push_back(Sprite::LoadAll("Decos/" + std::to_string(i)));
                break;
            case 6: objects = Resources::LoadAllTemplates("Objects"); break;
        }
    }
}

// Looks in the map first, then for a single file, and last in the whole folder. A clip found by
// file is put in the map, so the next call for it ends at the first lookup.
AudioClip* DataManager::Clip(const std::string& name) {
    auto it = audioClips.find(name);
    if (it != audioClips.end()) return it->second;
    if (stage_ > 0) return nullptr;  // the folder is in: there is none
    // An empty name or one with a slash is not tried as a file and goes straight to the folder.
    if (!name.empty() && name.find('/') == std::string::npos) {
        std::error_code ec;
        for (const char* ext : {".ogg", ".wav"}) {
            std::string path = Resources::PathOf(std::string(CLIP_FOLDER) + "/" + name + ext);
            if (!std::filesystem::is_regular_file(path, ec)) continue;
            // A file that does not load is passed over: ".wav" is tried after ".ogg", then the
            // folder.
            if (AudioClip* clip = Engine::System<AudioSystem>().LoadClip(path, name)) return audioClips[name] = clip;
        }
    }
    // Not there by name: the whole folder decides, as it would have once loaded.
    LoadStages(1);
    it = audioClips.find(name);
    return it == audioClips.end() ? nullptr : it->second;
}

// Waits before each stage, so the frame that called Early() carries none of this work. If
// Instance() finishes the loading during a wait, LoadStages gets 8, does nothing, and the loop
// ends.
Sequence DataManager::LoadInFrames() {
    while (!complete()) {
        co_await NextFrame();
        LoadStages(stage_ + 1);
    }
}

void DataManager::LoadPlayerData() {
    if (!Prefs::HasKey(PLAYER_DATA_KEY)) {
        playerData = PlayerData();
        firstStart_ = true;
        return;
    }
    std::string text = Prefs::GetString(PLAYER_DATA_KEY);
    std::string why;
    // Parsed into a local, so a failed read cannot leave a half-filled record in `playerData`.
    PlayerData stored;
    if (PlayerData::Parse(text, stored, why)) {
        playerData = std::move(stored);
        return;
    }
    // Must come before the new record is saved: `firstStart_` makes LoadData save under the same
    // key, which replaces the unreadable text.
    KeepUnreadableRecord(text, why);
    playerData = PlayerData();
    firstStart_ = true;
}

void DataManager::KeepUnreadableRecord(const std::string& text, const std::string& why) {
    // Never overwrite an earlier unreadable record: each gets its own key.
    std::string key = UNREADABLE_KEY;
    // The first unreadable record gets the plain key. A later one at second 1000 gets
    // "PlayerData.unreadable.1000", and another in that same second
    // "PlayerData.unreadable.1000.2".
    if (Prefs::HasKey(key)) {
        std::string stamped = key + "." + std::to_string(DeviceClock::UnixSeconds());
        std::string candidate = stamped;
        for (int n = 2; Prefs::HasKey(candidate); ++n) candidate = stamped + "." + std::to_string(n);
        key = candidate;
    }
    Prefs::SetString(key, text);
    Log::Error("stored player record unreadable (" + why + "); kept under \"" + key +
               "\", starting from a new record");
}

// Runs at each load, so a bonus item new to the catalogue also reaches an old record. Only
// missing, Locked and HasUnlocked entries change; a status such as HasUsed is left as it is.
void DataManager::ClaimBonusItems() {
    for (const ItemData& item : itemDatas) {
        if (item.unlocktype != ItemUnlockType::Bonus) continue;
        SaveDataItem* entry = FindCollectionItem(item.id);
        if (!entry) {
            AddCollectionItem(item, SaveDataItem::ItemStatus::HasClaim);
        } else if (entry->status == SaveDataItem::ItemStatus::Locked ||
                   entry->status == SaveDataItem::ItemStatus::HasUnlocked) {
            entry->status = SaveDataItem::ItemStatus::HasClaim;
        }
    }
}

// Only a difference is tested, so an absence of ten days adds one to the count, not ten. The new
// count stays in memory until the next Save, except on a first start, which saves at once.
bool DataManager::CountLoginDay() {
    int today = DeviceClock::Now().dayOfYear;
    if (playerData.lastDayLogin == today) return false;
    playerData.lastDayLogin = today;
    playerData.dayLoginCount += 1;
    return true;
}

// The pointer leads into the collection's vector, so adding an item can invalidate it. The same
// holds for the reference that AddCollectionItem returns.
SaveDataItem* DataManager::FindCollectionItem(int id) {
    for (SaveDataItem& entry : playerData.collections)
        if (entry.id == id) return &entry;
    return nullptr;
}

SaveDataItem& DataManager::AddCollectionItem(const ItemData& item, SaveDataItem::ItemStatus status) {
    SaveDataItem entry;
    entry.SetData(item.id, item.name, item.displayname, status, item.type, item.unlocktype);
    playerData.collections.push_back(std::move(entry));
    return playerData.collections.back();
}

// Items already in the collection are skipped, whatever their status, so running the rule again
// changes nothing. At level 5 an item with count 4 is unlocked and one with count 5 is not. Count
// 0 reaches the HasUsed branch only while the level is not above 0.
void DataManager::ApplyLevelUnlockRule() {
    int level = playerData.level;
    for (const ItemData& item : itemDatas) {
        if (item.unlocktype != ItemUnlockType::Level || FindCollectionItem(item.id)) continue;
        if (item.count < level)
            AddCollectionItem(item, SaveDataItem::ItemStatus::HasUnlocked);
        else if (item.count == 0)
            AddCollectionItem(item, SaveDataItem::ItemStatus::HasUsed);
    }
}

void DataManager::UpdateLevelUnlockItem() {
    ApplyLevelUnlockRule();
    onLevelItemsUpdated.Raise();
}

// Unlocks at most one item a call, the lowest id first. With three login days and unowned items of
// counts 1, 3 and 7 in id order, the first call gives the first item, the second call the next,
// and a third nullptr. The result points into `itemDatas` and is valid only while that list is
// unchanged.
const ItemData* DataManager::ApplyDailyLoginRule() {
    std::vector<const ItemData*> daily;
    for (const ItemData& item : itemDatas)
        if (item.unlocktype == ItemUnlockType::DailyLogin) daily.push_back(&item);
    std::stable_sort(daily.begin(), daily.end(), [](const ItemData* a, const ItemData* b) { return a->id < b->id; });
    for (const ItemData* item : daily) {
        if (item->count <= playerData.dayLoginCount && !FindCollectionItem(item->id)) {
            AddCollectionItem(*item, SaveDataItem::ItemStatus::HasUnlocked);
            return item;
        }
    }
    return nullptr;
}

void DataManager::UpdateDailyRewardItem() {
    const ItemData* unlocked = ApplyDailyLoginRule();
    if (unlocked) onDailyItemUnlocked.Raise(*unlocked);
    onDailyItemsUpdated.Raise();
}

// The number of purchases made is the row of the next price: with three rows, a count of 3 has no
// price left. The negative test comes before the cast, which would turn -1 into a huge index.
bool DataManager::CheckHaveEnoughGoldToBuyShop() const {
    int row = playerData.buyShopCount;
    if (row < 0 || static_cast<size_t>(row) >= shopDatas.size()) return false;
    return playerData.gold >= shopDatas[static_cast<size_t>(row)].price;
}

// Picks the unowned Level item with the smallest count not below the current level: at level 5,
// counts 3, 5 and 8 give the one with 5. That fits ApplyLevelUnlockRule, which unlocks it only
// once the level is 6.
const ItemData* DataManager::GetCurItemLevel() const {
    std::vector<const ItemData*> candidates;
    for (const ItemData& item : itemDatas) {
        if (item.unlocktype != ItemUnlockType::Level) continue;
        bool owned = std::any_of(playerData.collections.begin(), playerData.collections.end(),
                                 [&](const SaveDataItem& e) { return e.id == item.id; });
        if (!owned) candidates.push_back(&item);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const ItemData* a, const ItemData* b) { return a->count < b->count; });
    for (const ItemData* item : candidates)
        if (item->count >= playerData.level) return item;
    return nullptr;
}

// `levels` is filled by a loading stage; before that even index 0 goes to the generator, so the
// loading should be complete first.
const Level* DataManager::LevelAt(int index) {
    if (index < 0) return nullptr;
    if (index < static_cast<int>(levels.size())) return &levels[index];
    if (index >= LevelGenerator::MAX_NUMBER) return nullptr;
    auto it = generated_.find(index);
    // The index counts from 0 and the generator's numbers from 1, so the last index allowed,
    // MAX_NUMBER - 1, makes level MAX_NUMBER. Each level is made once and kept; a std::map does
    // not move its entries, so pointers handed out earlier stay valid as more are added.
    if (it == generated_.end()) it = generated_.emplace(index, LevelGenerator::Make(index + 1)).first;
    return &it->second;
}
