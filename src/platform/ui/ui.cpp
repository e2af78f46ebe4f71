#include "platform/ui/ui.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

bool Ui::PathEndsWith(const std::string& path, const std::string& suffix) {
    if (suffix.empty() || path.size() < suffix.size()) return false;
    if (path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
    return path.size() == suffix.size() || path[path.size() - suffix.size() - 1] == '/';
}

Button* Ui::FindButton(const std::string& pathSuffix) {
    // Compare from the last segment first: building every path is the slow part.
    std::string last = pathSuffix.substr(pathSuffix.rfind('/') == std::string::npos ? 0 : pathSuffix.rfind('/') + 1);
    Button* found = nullptr;
    Object::ForEach([&](GameObject* o) {
        if (found || !o->activeInHierarchy() || o->destroyed() || o->name != last) return;
        auto* b = o->GetComponent<Button>();
        if (b && b->isActiveAndEnabled() && b->interactable() && PathEndsWith(o->Path(), pathSuffix)) found = b;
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
