#pragma once
#include <string>

#include "ui/base_panel.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng
class ItemData;
class ItemUI;
namespace eng {
class ParticleBurst;
class Sequence;
class Text;
}  // namespace eng

// The gift opening: the item becomes owned, the gift bursts open, the item shows, and the popup
// closes itself after six seconds.
class UnlockItemPopup : public BasePanel {
public:
    eng::Image* itemIcon = nullptr;
    eng::Text* nameItemTxt = nullptr;
    eng::ParticleBurst* vfxOpenGift = nullptr;
    eng::GameObject* iconGo = nullptr;  // icon and name; hidden while the gift opens
    eng::GameObject* giftGo = nullptr;  // the closed gift, shown until the item is revealed

    static constexpr float OPEN_TIME = 3;    // game seconds of closed gift
    static constexpr float REVEAL_TIME = 3;  // game seconds of revealed item

    using BasePanel::Show;
    // From a collection cell: the cell is tapped at the end, so the item is worn.
    virtual void Show(ItemUI* itemUI);
    // A catalogue item (a reward or a store purchase): owned, not worn.
    virtual void Show(const ItemData& data);

private:
    eng::Sequence OnShow(ItemUI* itemUI);
    eng::Sequence OnShow(ItemData data);
    // Owned from now on (never lowered); makes the record when a caller left none.
    static void MarkClaimed(const ItemData& data);
    void OpenGift();
    void Reveal(const std::string& name, const std::string& displayName);
};
