/*
 * Finds a button by the tail of its object path and works out where on the screen to click it.
 * FindButton scans the objects with the cheap tests first, then hands the full path to
 * PathMatches, which splits the pattern at its "//" gaps and leaves each plain run of segments to
 * PathEndsWith.
 */
#include "platform/ui/ui.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace eng {

bool Ui::PathEndsWith(const std::string& path, const std::string& suffix) {
    if (suffix.empty() || path.size() < suffix.size()) return false;
    if (path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
    // The character before the match must be a slash, so "Btn" does not match "Home/startBtn",
    // while "startBtn" does.
    return path.size() == suffix.size() || path[path.size() - suffix.size() - 1] == '/';
}

bool Ui::PathMatches(const std::string& path, const std::string& pattern) {
    size_t gap = pattern.rfind("//");
    if (gap == std::string::npos) return PathEndsWith(path, pattern);
    const std::string head = pattern.substr(0, gap), tail = pattern.substr(gap + 2);
    if (head.empty() || !PathEndsWith(path, tail)) return false;
    // What is left above the tail; the head must end at one of its segment boundaries.
    std::string above = path.substr(0, path.size() - tail.size());
    if (!above.empty() && above.back() == '/') above.pop_back();
    // Drops one segment at a time until the head fits: for "Home/RewardPanel/Row/claimBtn" and
    // "RewardPanel//claimBtn" it tries "Home/RewardPanel/Row", then "Home/RewardPanel", which
    // matches. The recursion handles further gaps in the head.
    while (!above.empty()) {
        if (PathMatches(above, head)) return true;
        size_t cut = above.rfind('/');
        if (cut == std::string::npos) break;
        above.resize(cut);
    }
    return false;
}

Button* Ui::FindButton(const std::string& pathSuffix) {
    // Compare from the last segment first: building every path is the slow part.
    std::string last = pathSuffix.substr(pathSuffix.rfind('/') == std::string::npos ? 0 : pathSuffix.rfind('/') + 1);
    Button* found = nullptr;
    Object::ForEach([&](GameObject* o) {
        if (found || !o->activeInHierarchy() || o->destroyed() || o->name != last) return;
        auto* b = o->GetComponent<Button>();
        if (b && b->isActiveAndEnabled() && b->interactable() && PathMatches(o->Path(), pathSuffix)) found = b;
    });
    return found;
}

Vector2 Ui::ClickPoint(const Button* button) {
    if (!button) return {};
    auto* rt = dynamic_cast<RectTransform*>(button->transform());
    if (!rt) return {};
    if (Canvas* c = Canvas::Of(button->gameObject())) c->Refresh();
    return Canvas::CanvasToScreen(rt->WorldRect().center());
}

}  // namespace eng
