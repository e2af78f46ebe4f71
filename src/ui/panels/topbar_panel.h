#pragma once
#include "ui/base_panel.h"

class Button;
class Image;
class RectTransform;
class Text;

// Gold, the current and next level numbers, and the run's progress.
class TopbarPanel : public BasePanel {
public:
    Button* goldBtn = nullptr;
    Text* goldTxt = nullptr;
    Text* curLevelTxt = nullptr;
    Text* nextLevelTxt = nullptr;
    Image* progessbarDistance = nullptr;  // filled horizontally
    RectTransform* iconProgessTrf = nullptr;
    float curLevelTime = 0;  // the level's total distance, despite the name

    Text* GetGoldTxt() const { return goldTxt; }
    void OnGoldChange();
    void OnBtnGoldClicked();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    int goldToken_ = 0;
};
