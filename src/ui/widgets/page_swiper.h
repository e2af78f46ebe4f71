#pragma once
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"

namespace eng {
class Button;
class Image;
class Scrollbar;
class Sprite;
}  // namespace eng

// Pages the collection's grid: a release after a drag moves one page, the arrows one page, and
// the view eases towards the current page while the finger is up.
class PageSwiper : public eng::Behaviour {
public:
    static constexpr float EASE = 0.15f;  // share of the way to the page per frame

    eng::Scrollbar* scrollBar = nullptr;  // 0 shows the first page, 1 the last
    eng::Button* nextBtn = nullptr;
    eng::Button* prevBtn = nullptr;
    std::vector<float> pos;  // scrollbar value of each page
    int possisi = 0;         // current page
    std::vector<eng::Image*> listPoint;
    std::shared_ptr<eng::Sprite> selectedPoint;
    std::shared_ptr<eng::Sprite> basePoint;
    float startValue = 0;
    float endValue = 0;

    int PageCount() const;
    void Next();
    void Prev();
    // Back to the first page of the tab now shown.
    void OnUpdateTab();

    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    void UpdateArrows();
    void PaintDots();
};
