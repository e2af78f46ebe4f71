/*
 * Turns drags and arrow presses into a current page and moves the scrollbar towards it. The pages
 * are this object's active children, so their number follows the tab shown. Drags and arrows
 * change possisi, and Update eases the bar there once no pointer is held. OnUpdateTab has to come
 * after the new tab's pages and dots are switched on, because it counts what is active at that
 * moment.
 */
#include "ui/widgets/page_swiper.h"

#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scrollbar.h"
#include "ui/panels/skin_panel.h"
#include "ui/ui_controller.h"

using namespace eng;

void PageSwiper::OnCreate() {
    if (nextBtn) nextBtn->onClick.AddListener([this] { Next(); });
    if (prevBtn) prevBtn->onClick.AddListener([this] { Prev(); });
}

void PageSwiper::Start() { OnUpdateTab(); }

int PageSwiper::PageCount() const {
    int n = 0;
    for (const auto& c : gameObject()->children())
        if (c->activeSelf()) ++n;
    return n;
}

void PageSwiper::Next() {
    if (possisi < PageCount() - 1) ++possisi;
    UpdateArrows();
}

void PageSwiper::Prev() {
    if (possisi > 0) --possisi;
    UpdateArrows();
}

void PageSwiper::UpdateArrows() {
    const int n = PageCount();
    if (nextBtn) nextBtn->gameObject()->SetActive(possisi < n - 1);
    if (prevBtn) prevBtn->gameObject()->SetActive(possisi > 0);
}

void PageSwiper::PaintDots() {
    for (size_t i = 0; i < listPoint.size(); ++i)
        if (listPoint[i]) listPoint[i]->sprite = int(i) == possisi ? selectedPoint : basePoint;
}

void PageSwiper::OnUpdateTab() {
    const int n = PageCount();
    pos.assign(size_t(n), 0.f);
    if (scrollBar) scrollBar->SetValue(0);
    possisi = 0;
    listPoint.clear();
    SkinPanel* panel = UIController::HasInstance() ? UIController::Instance()->skinPanel : nullptr;
    if (panel && panel->tabPointsTrf) {
        for (const auto& c : panel->tabPointsTrf->gameObject()->children())
            if (c->activeSelf())
                if (auto* img = c->GetComponent<Image>()) listPoint.push_back(img);
    }
    PaintDots();
    startValue = 0;
    endValue = 0;
    UpdateArrows();
}

void PageSwiper::Update() {
    const int n = PageCount();
    // Keeps one entry per page, so the writes below stay in range; three pages get 0, 0.5 and 1.
    if (int(pos.size()) != n) pos.assign(size_t(n), 0.f);
    // One page sits at 0; more spread evenly over 0..1.
    for (int i = 0; i < n; ++i) pos[size_t(i)] = n > 1 ? float(i) / float(n - 1) : 0.f;
    if (!scrollBar) return;
    if (Input::PointerPressed()) startValue = scrollBar->value();
    if (Input::PointerReleased()) {
        endValue = scrollBar->value();
        // Only the direction counts, not the distance: a release where the press began keeps the
        // page.
        if (endValue > startValue && possisi < n - 1) ++possisi;
        if (endValue < startValue && possisi > 0) --possisi;
        PaintDots();
        UpdateArrows();
    }
    if (!Input::PointerHeld() && possisi >= 0 && possisi < n) {
        float v = scrollBar->value();
        // Covers 15% of what is left each frame: from 0 towards 0.5 the bar goes to 0.075, then to
        // about 0.139.
        scrollBar->SetValue(v + (pos[size_t(possisi)] - v) * EASE);
    }
}
