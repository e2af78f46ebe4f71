#pragma once
#include <memory>
#include <string>

#include "data/item_data.h"
#include "data/save_data_item.h"
#include "platform/core/behaviour.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Sprite;
}  // namespace eng

// One cell of the collection: the item's icon and marks, and what a tap does with it.
class ItemUI : public eng::Behaviour {
public:
    int id = 0;
    std::string displayName;
    ItemType type{};
    ItemUnlockType unlockType{};
    int count = 0;
    eng::Button* btn = nullptr;  // found on the cell
    eng::Image* icon = nullptr;
    eng::GameObject* lockIcon = nullptr;
    eng::GameObject* adsIcon = nullptr;     // earned: the claim goes through the reward panel
    eng::GameObject* notifiIcon = nullptr;  // earned or owned, never worn
    std::shared_ptr<eng::Sprite> baseImg;
    std::shared_ptr<eng::Sprite> selectedImg;
    ItemData data;

    // The item's record in the collection, or the cell's own locked placeholder while it has
    // none. Looked up each time: the collection may grow (and move) while the cell lives.
    SaveDataItem& saveData();

    void SetData(const ItemData& item);
    // Locked: the info view; earned: the reward panel; owned: select and wear.
    void OnBtnItemClicked();
    // The button's background: selected or not.
    void SetSelected(bool selected);

    void OnCreate() override;

private:
    SaveDataItem placeholder_;
};
