#pragma once
#include <map>
#include <string>
#include <vector>

#include "ui/base_panel.h"

namespace eng {
class Button;
class GameObject;
class Image;
}  // namespace eng
class ItemUI;
class PageSwiper;
class TabBtn;
class TabGroup;
namespace eng {
class Template;
class Text;
class Transform;
}  // namespace eng

// The collection: every item by tab and page, its marks, wearing owned items on the cat and the
// dog, and how a locked one is won.
class SkinPanel : public BasePanel {
public:
    static constexpr int CELLS_PER_PAGE = 16;
    static constexpr float CAMERA_BACK_TIME = 1;

    PageSwiper* pageItem = nullptr;  // found below the panel
    TabGroup* tabGroup = nullptr;    // found below the panel
    eng::Button* rdBtn = nullptr;
    eng::Button* noneBtn = nullptr;  // only on the dog-accessory tab
    eng::Button* closeBtn = nullptr;
    eng::Template* itemPrefab = nullptr;        // one cell (an ItemUI)
    eng::Template* tabPrefab = nullptr;         // one page
    eng::Transform* tabTrf = nullptr;           // the pages' parent: the object carrying pageItem
    eng::Template* tabSelectedPoint = nullptr;  // one page dot
    eng::Transform* tabPointsTrf = nullptr;
    eng::GameObject* mainPanel = nullptr;
    eng::GameObject* infoItemPopup = nullptr;
    eng::Text* itemNameTxt = nullptr;
    eng::Image* icon = nullptr;
    eng::Button* buyFromShopBtn = nullptr;
    eng::Image* processImg = nullptr;  // its parent is the progress group
    eng::Text* processTxt = nullptr;
    bool isFirstTimeInit = true;
    // By the position of the type in ItemType (0 cat skins, 1 dog accessories, 2 dog skins).
    std::map<int, std::vector<ItemUI*>> itemsUI;
    ItemUI* curItemClicked = nullptr;
    TabBtn* curTabBtnClicked = nullptr;
    // Where the camera rests on the home screen, taken at the first opening; closing brings it
    // back there.
    float restCameraY = 0;

    void Show() override;
    void Hide() override;
    void ShowInfoItem(ItemUI* itemUI);
    void SetActiveNoneBtn(bool isActive);
    void SetNotifiTabBtn();
    // The tapped owned cell becomes the selected one.
    void Select(ItemUI* itemUI);
    bool InfoShowing() const;

    void OnBtnRdClicked();
    void OnBtnNoneClicked();
    void OnBtnCloseClicked();
    void OnBtnBuyFromShopClicked();

    // "Level {0} clear" and " Clear after {0} day login".
    static std::string LevelText(int count);
    static std::string DayLoginText(int count);

    void OnCreate() override;

private:
    void Init();
    void BuildGrid();
    void RefreshGrid();
    bool cameraRestKnown_ = false;
    TabBtn* TabOf(int typeValue) const;
};
