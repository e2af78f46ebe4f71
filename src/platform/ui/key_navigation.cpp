/*
 * Lets keys work the same buttons as the pointer. Each action starts from Reachable, which keeps
 * the buttons a pointer could click now, so keys cannot press what a popup covers. Handle maps
 * keys to Back, Confirm and Move; the focus is a handle plus a shown flag, and Focused checks it
 * anew at each use.
 */
#include "platform/ui/key_navigation.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/rect_transform.h"
#include "platform/render/graphics.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_draw_list.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {
Button* ButtonAbove(GameObject* o) {
    for (; o; o = o->parentObject())
        if (auto* b = o->GetComponent<Button>(); b && b->isActiveAndEnabled()) return b;
    return nullptr;
}

Rect ScreenRect(const Button* b) {
    auto* rt = dynamic_cast<RectTransform*>(b->transform());
    return rt ? Canvas::CanvasToScreen(rt->WorldRect()) : Rect{};
}
}  // namespace

// A button must have a graphic on its own object to be considered, and its click point must hit
// that button or something inside it, such as a label. A panel drawn over that point rules it out.
std::vector<Button*> KeyNavigation::Reachable() {
    std::vector<UiDrawItem> items;
    UiDrawList::Build(items);
    std::vector<Button*> out;  // bottom first, as drawn
    for (const UiDrawItem& item : items) {
        Button* b = item.graphic->gameObject()->GetComponent<Button>();
        if (!b || !b->isActiveAndEnabled() || !b->interactable()) continue;
        // An object with several graphics appears in the list more than once.
        if (std::find(out.begin(), out.end(), b) != out.end()) continue;
        Graphic* hit = UiDrawList::CastRay(items, Ui::ClickPoint(b));
        if (hit && ButtonAbove(hit->gameObject()) == b) out.push_back(b);
    }
    return out;
}

// The list runs bottom first, so the search goes backwards to meet the topmost button first.
Button* KeyNavigation::TopmostWith(const std::vector<Button*>& reachable, bool Button::*flag) {
    for (auto it = reachable.rbegin(); it != reachable.rend(); ++it)
        if ((*it)->*flag) return *it;
    return nullptr;
}

// A covered or disabled button gives nullptr but focus_ is kept, so the focus returns once the
// button can be reached again.
Button* KeyNavigation::Focused() const {
    if (!focusShown_) return nullptr;
    GameObject* o = focus_.Resolve();
    Button* b = o ? o->GetComponent<Button>() : nullptr;
    if (!b || !b->isActiveAndEnabled() || !b->interactable()) return nullptr;
    auto reachable = Reachable();
    return std::find(reachable.begin(), reachable.end(), b) != reachable.end() ? b : nullptr;
}

bool KeyNavigation::CanConfirm() const {
    return Focused() || TopmostWith(Reachable(), &Button::clickedByConfirm);
}

void KeyNavigation::Handle() {
    // One key press must not act twice if this is called again in the same input frame.
    if (Input::FrameNumber() == handledFrame_) return;
    handledFrame_ = Input::FrameNumber();
    if (Input::PointerPressed()) HideFocus();
    using K = Input::Key;
    if (Input::KeyPressed(K::Escape)) Back();
    if (Input::KeyPressed(K::Enter) || Input::KeyPressed(K::Space)) Confirm();
    // The Pause key confirms when onPause is unset or returns false.
    if (Input::KeyPressed(K::Pause) && !(onPause && onPause())) Confirm();
    // Directions are in screen space, where y runs down, so Up is -1.
    if (Input::KeyPressed(K::Up)) Move({0, -1});
    if (Input::KeyPressed(K::Down)) Move({0, 1});
    if (Input::KeyPressed(K::Left)) Move({-1, 0});
    if (Input::KeyPressed(K::Right)) Move({1, 0});
}

void KeyNavigation::Back() {
    if (Button* b = TopmostWith(Reachable(), &Button::clickedByBack)) {
        b->onClick.Invoke();
        return;
    }
    // Runs when no reachable button is marked for going back.
    if (onBack) onBack();
}

bool KeyNavigation::Confirm() {
    Button* b = Focused();
    if (!b) b = TopmostWith(Reachable(), &Button::clickedByConfirm);
    if (!b) return false;
    b->onClick.Invoke();
    return true;
}

void KeyNavigation::Move(Vector2 dir) {
    auto reachable = Reachable();
    if (reachable.empty()) return;
    Button* from = Focused();
    if (!from) {
        // The first arrow shows where the focus is: on the main button, else the topmost one.
        Button* main = TopmostWith(reachable, &Button::clickedByConfirm);
        // The list is known not to be empty here, so back() is valid; this key press shows the
        // focus without moving it.
        focus_ = (main ? main : reachable.back())->gameObject()->handle();
        focusShown_ = true;
        return;
    }
    Vector2 at = ScreenRect(from).center();
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* b : reachable) {
        if (b == from) continue;
        Vector2 d = ScreenRect(b).center() - at;
        float along = d.x * dir.x + d.y * dir.y;
        // Skips buttons behind, level with, or no more than a pixel ahead of the focused one.
        if (along <= 1) continue;
        float across = std::abs(d.x * dir.y - d.y * dir.x);
        // Straight ahead beats nearer but far to the side.
        float score = along + 2 * across;
        if (score < bestScore) bestScore = score, best = b;
    }
    // With nothing in that direction the focus stays where it is; it does not wrap round.
    if (best) focus_ = best->gameObject()->handle();
}

void KeyNavigation::Draw() const {
    Button* b = Focused();
    if (!b || !Graphics::available()) return;
    Rect r = ScreenRect(b);
    float w = std::max(3.f, 14 * Canvas::ScaleFactor()), gap = w / 2;
    // Grows the rectangle by gap + w on each side: at scale 0.5, w is 7 and gap 3.5, so 10.5
    // pixels.
    r = {r.x - gap - w, r.y - gap - w, r.width + 2 * (gap + w), r.height + 2 * (gap + w)};
    // A dark edge inside a white one reads on any colour under it.
    auto frame = [](Rect o, float t, Color c) {
        Graphics::FillRect({o.x, o.y, o.width, t}, c);
        Graphics::FillRect({o.x, o.yMax() - t, o.width, t}, c);
        // The sides fit between the top and bottom strips, so the corners are not filled twice.
        Graphics::FillRect({o.x, o.y + t, t, o.height - 2 * t}, c);
        Graphics::FillRect({o.xMax() - t, o.y + t, t, o.height - 2 * t}, c);
    };
    frame(r, w, Color::white());
    float half = w / 2;
    // Inset by the white frame's width and w / 2 thick, the dark frame exactly fills the gap up to
    // the button's edge.
    frame({r.x + w, r.y + w, r.width - 2 * w, r.height - 2 * w}, half, Color{0.15f, 0.1f, 0.2f, 1});
}

}  // namespace eng
