#pragma once
#include "ui/base_panel.h"

namespace eng {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace eng

// Gold, the current and next level numbers, and the run's progress.
class TopbarPanel : public BasePanel {
public:
    eng::Button* goldBtn = nullptr;
    eng::Text* goldTxt = nullptr;
    eng::Text* curLevelTxt = nullptr;
    eng::Text* nextLevelTxt = nullptr;
    eng::Image* progessbarDistance = nullptr;  // filled horizontally
    eng::RectTransform* iconProgessTrf = nullptr;
    float curLevelTime = 0;  // the level's total distance, despite the name

    eng::Text* GetGoldTxt() const { return goldTxt; }
    void OnGoldChange();
    void OnBtnGoldClicked();

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    int goldToken_ = 0;
};
