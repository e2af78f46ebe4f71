/*
 * Connects data and advertisement events to the interface and supplies two shared effects, the
 * flying coins and the counting gold number. Listeners are added on creation, before the start
 * step shows the home screen and runs the level item rules. The coin flight reports through a
 * callback when one marked coin lands; the win panel uses it to change the gold and then start the
 * count. The level entry field and the list of showing panels work apart from these.
 */
#include "ui/ui_controller.h"
#include "foundation/singleton_impl.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "data/data_manager.h"
#include "foundation/smart_pool.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/object_handle.h"
#include "platform/core/random.h"
#include "platform/core/scene_manager.h"
#include "platform/core/sequence.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/services/haptics.h"
#include "platform/tween/tween.h"
#include "platform/tween/tweens.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "ui/base_panel.h"
#include "ui/panels/home_screen_panel.h"
#include "ui/panels/rate_us_popup.h"
#include "ui/panels/start_unlock_daily_popup.h"
#include "services/ads_controller.h"
#include "ui/widgets/notifi_btn.h"
#include "ui/widgets/toast.h"

using namespace eng;


namespace {

// Decimal integer with blanks around it and an optional sign; false for anything else.
bool ReadInt(const std::string& text, int& out) {
    // Blanks are trimmed first, then a plus sign is skipped because from_chars does not accept
    // one. " +12 " gives 12; "12a" fails because parsing stops before the end, and a number too
    // big for int fails through the error code.
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    if (b < e && text[b] == '+') ++b;
    if (b == e) return false;
    auto [end, ec] = std::from_chars(text.data() + b, text.data() + e, out);
    return ec == std::errc() && end == text.data() + e;
}
}  // namespace

void UIController::OnCreate() {
    // Not the singleton's own step: the first Instance() call finds this controller.
    if (levelInput) {
        if (Transform* holder = levelInput->transform()->parent()) holder->gameObject()->SetActive(false);
    }
    // Before any Start: the home screen's and this controller's first steps run the item rules.
    const ObjectHandle owner = gameObject()->handle();
    DataManager::onLevelItemsUpdated.Add([this] { SetNotifiCollectionBtn(); }, owner);
    DataManager::onDailyItemUnlocked.Add(
        [this](const ItemData& item) {
            if (startUnlockDailyPopup) startUnlockDailyPopup->Show(item);
        },
        owner);
    DataManager::onDailyItemsUpdated.Add(
        [this] {
            if (homeScreenPanel) homeScreenPanel->SetNotifiDailyBtn();
        },
        owner);
    AdsController::onNoVideo.Add(
        [this] {
            if (toast) toast->Show(NO_VIDEO);
        },
        owner);
}

void UIController::Start() {
    if (homeScreenPanel) homeScreenPanel->Show();
    DataManager::Instance()->UpdateLevelUnlockItem();
    OfferRateUs();
}

void UIController::OfferRateUs() {
    DataManager* dm = DataManager::Instance();
    if (dm->playerData.hasRated || !dm->canShowRatePopup) return;
    int level = dm->CurLevel();
    // Offers at levels 2 and 5, then at multiples of ten: 10, 20, 30.
    bool offer = level <= 5 ? (level == 2 || level == 5) : level % 10 == 0;
    if (!offer) return;
    if (rateUsPopup) rateUsPopup->Show();
}

void UIController::SetNotifiCollectionBtn() {
    if (!homeScreenPanel || !homeScreenPanel->collectionBtn) return;
    bool fresh = false;
    for (const SaveDataItem& e : DataManager::Instance()->playerData.collections)
        fresh = fresh || e.status == SaveDataItem::ItemStatus::HasUnlocked || e.status == SaveDataItem::ItemStatus::HasClaim;
    // Set either way, so the mark also goes out once no entry is in one of these two states.
    homeScreenPanel->collectionBtn->SetNotifi(fresh);
}

void UIController::PlayChangeGoldEffect(Text* txtGold, std::function<void()> callback) {
    StartSequence(IPlayChangeGoldEffect(txtGold, std::move(callback)));
}

// Counts the shown number from GoldBefore to Gold(), then runs the callback. The text is held
// weakly: if it goes away the count still runs out and the callback is still reached. With equal
// amounts the loop is skipped and the callback runs at once.
Sequence UIController::IPlayChangeGoldEffect(Text* txtGold, std::function<void()> callback) {
    Weak<Text> text(txtGold);
    DataManager* dm = DataManager::Instance();
    const int target = dm->Gold();
    const int before = dm->GoldBefore;
    double shown = before;
    const bool rising = shown < target;
    // A frame of no length (the very first one) would never arrive; count at 60 a second then.
    double frame = Time::deltaTime() > 0 ? Time::deltaTime() : 1.0 / 60;
    // Twice the difference per second, so about half a second in all. From 100 to 160 at 60 frames
    // a second the step is 2 and the count takes 30 frames. The step stays fixed, based on the
    // frame in which the count began.
    const double step = frame * std::abs(double(target) - before) * 2;
    while ((rising && shown < target) || (!rising && shown > target)) {
        // Never shown past the target: the count stops on it, not beyond.
        shown = rising ? std::min(shown + step, double(target)) : std::max(shown - step, double(target));
        if (Text* t = text.Get()) t->text = std::to_string(static_cast<long long>(std::trunc(shown)));
        co_await NextFrame();
    }
    if (Text* t = text.Get()) t->text = std::to_string(target);
    if (callback) callback();
}

void UIController::SpawnGold(Transform* startPos, Transform* des, float duration, int count,
                             std::function<void()> callback) {
    if (!startPos || !des || !goldPrefab) return;
    ObjectHandle desHandle = des->gameObject()->handle();
    for (int i = 0; i < count; ++i) {
        int dx = Random::Range(-50, 50);
        int dy = Random::Range(-50, 50);
        GameObject* icon = SmartPool::Instance()->Spawn(goldPrefab, startPos);
        if (!icon) continue;
        // With a duration of 1, a flight takes 0.5 to 1.5 seconds, after the half second of
        // scatter.
        float flight = Random::Range(duration - 0.5f, duration + 0.5f);
        // The name marks the coin for the landing step: only coin "0" runs the callback, so a
        // batch of ten pays once, not ten times.
        icon->name = std::to_string(i);
        Transform* t = icon->transform();
        // Under the button they would take its disabled tint (the claim disables it first) and
        // sit below later panels; the top of the canvas keeps them bright and in front.
        Transform* top = startPos;
        while (top->parent()) top = top->parent();
        t->SetParent(top, true);
        Vector3 from = startPos->position();
        from.z = 0;
        t->SetPosition(from);
        Vector3 scatter{from.x + dx, from.y + dy, 0};
        // Tweens die with the icon, so `t` is good inside them; the destination may not be.
        Tweens::Move(t, scatter, 0.5f)->OnComplete([t, desHandle, flight, callback] {
            GameObject* desObj = desHandle.Resolve();
            // The destination is looked up only when the scatter ends; if it has gone by then, the
            // coin finishes where it is.
            Vector3 to = desObj ? desObj->transform()->position() : t->position();
            Tweens::Move(t, to, flight)->OnComplete([t, callback] {
                if (t->gameObject()->name == "0" && callback) callback();
                if (DataManager::Instance()->playerData.vibrations) Haptics::Vibrate(50);
                SmartPool::Instance()->Despawn(t->gameObject());
            });
        });
    }
}

void UIController::OnBtnSetLvClicked() {
    if (!levelInput) return;
    int level = 0;
    if (!ReadInt(levelInput->text, level)) return;
    DataManager* dm = DataManager::Instance();
    // A level without a row is refused, leaving the current level and the scene as they are.
    if (!dm->LevelAt(level)) return;
    dm->SetCurLevel(level);
    SceneManager::LoadScene("Gameplay");
}

std::vector<std::string> UIController::ShowingPanelNames() const {
    std::vector<std::string> names;
    Object::ForEach([&](GameObject* go) {
        // Collects the names of the game objects, not of the panel classes.
        if (auto* p = go->GetComponent<BasePanel>(); p && p->IsShowing()) names.push_back(go->name);
    });
    return names;
}

// Instantiates the singleton's members here, where singleton_impl.h is included.
template class Singleton<UIController>;
