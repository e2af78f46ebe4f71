#pragma once
#include <string>

#include "ui/base_panel.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng
class ItemData;
namespace eng {
class Sequence;
class Text;
}  // namespace eng

// Announces an item just earned by login days: the day bar fills, the item shows, and the
// reward panel takes over.
class StartUnlockDailyPopup : public BasePanel {
public:
    eng::GameObject* process = nullptr;  // bar and day text
    eng::GameObject* info = nullptr;     // icon and name
    eng::Text* nameTxt = nullptr;
    eng::Text* progessTxt = nullptr;
    eng::Image* processBar = nullptr;
    eng::Image* icon = nullptr;

    static constexpr float FILL_TIME = 1.5f;

    using BasePanel::Show;
    void Show(const ItemData& itemData);

    // "{0} / {1} Day".
    static std::string DayText(int days, int count);
    // The bar t (0..1) of the way from (count - 1) / count to full; an item due at once (count 0
    // or less) is simply full.
    static float Fill(int count, float t);

private:
    eng::Sequence IProcess(ItemData itemData);
};
