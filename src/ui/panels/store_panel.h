#pragma once
#include <cstdint>
#include <vector>

#include "ui/base_panel.h"

namespace eng { class Button; }
class ItemData;
class NotifiBtn;
namespace eng { class Sequence; }
class ShopData;
namespace eng {
class SkeletonGraphic;
class Text;
class TrackEntry;
}  // namespace eng

// Gold buys a random store item at the current price step; an advertisement pays free gold at
// most once every five minutes. The cat walks in and the shop figure greets it.
class StorePanel : public BasePanel {
public:
    static constexpr int64_t WATCH_ADS_WAIT = 300;  // seconds between two free gold rewards
    static constexpr const char* SOLD_OUT = "SOLD OUT";

    eng::Button* purchaseBtn = nullptr;
    eng::Button* backBtn = nullptr;
    NotifiBtn* watchAdsBtn = nullptr;
    eng::Text* priceTxt = nullptr;
    eng::Text* amountAdsTxt = nullptr;
    eng::Text* cdTxt = nullptr;
    eng::Text* goldTxt = nullptr;
    eng::SkeletonGraphic* anim = nullptr;       // the shop figure: "no start", "start", "idle", "trade"
    eng::SkeletonGraphic* character = nullptr;  // the cat: "run", "stand"

    void Show() override;
    void Hide() override;
    void OnGoldChange();
    void OnBtnPurchaseClicked();
    void OnBtnWatchAdsClicked();
    void AnimationState_Complete(const eng::TrackEntry& trackEntry);

    // Seconds until the free gold can be taken again, never outside 0..300 (a clock set back
    // must not make the wait longer).
    static int64_t RemainingWait(int64_t timeCdWatchAds, int64_t now);
    // The price step in force, or nullptr once the table has no row for it.
    static const ShopData* CurStep();
    // What one advertisement pays: the current step's amount, the last step's past the table.
    static int AdAmount();
    // Store items the collection has no record of, in catalogue order.
    static std::vector<const ItemData*> EligibleItems();
    // Nothing left to buy, or no price for it.
    static bool SoldOut();

    void OnCreate() override;
    void OnDestroy() override;

private:
    eng::Sequence CdBtnWatchAds();
    void LaunchCountDown();
    void ResolveBuy();
    void SetPurchasable();

    int goldToken_ = 0;
    int completeListener_ = 0;
    eng::SequenceHandle countDown_;
};
