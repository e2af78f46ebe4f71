#pragma once
#include <vector>

#include "ui/base_panel.h"

namespace eng { class Button; }
class DailyReward;
class ItemData;
namespace eng {
class Template;
class Transform;
}  // namespace eng

// The login-day items, one row each in the order they come due; an earned one is claimed for
// an advertisement.
class DailyRewardPopup : public BasePanel {
public:
    static constexpr float ROW_HEIGHT = 200;  // rows stack down the list from its top

    eng::Template* rewardPrefab = nullptr;
    eng::Transform* rewardParent = nullptr;
    eng::Button* confirmBtn = nullptr;
    std::vector<DailyReward*> dailyRewards;
    bool isFirstTimeInit = true;

    // Builds the rows on the first call, refreshes them on later ones.
    void Show() override;
    // Also refreshes the home screen's daily mark.
    void Hide() override;

    // The DailyLogin items by count, equal counts in catalogue order.
    static std::vector<const ItemData*> DailyItems();

    void OnCreate() override;

private:
    void BuildRows(const std::vector<const ItemData*>& items);
    void ApplyState(DailyReward& row, const ItemData& item);
    void OnRowClicked(int itemId);
};
