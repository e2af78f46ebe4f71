#include "platform/ui/row_layout.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/rect_transform.h"
#include "platform/render/graphics.h"
#include "platform/ui/text.h"

namespace eng {

float RowLayout::WidthOf(RectTransform* rt) {
    float w = rt->sizeDelta.x;
    // Words are measured only where they are drawn: a headless run never loads the font for this.
    if (!Graphics::available()) return w;
    Text* t = nullptr;
    for (const auto& c : rt->gameObject()->components())
        if ((t = dynamic_cast<Text*>(c.get()))) break;
    if (!t) {
        // A box whose one child is its text (a label in its box).
        const auto& kids = rt->gameObject()->children();
        if (kids.size() == 1) t = kids[0]->GetComponent<Text>();
    }
    if (!t || t->text.empty()) return w;
    float size = t->FittedSize({w, rt->sizeDelta.y});
    return std::min(w, Graphics::MeasureText(t->text, size).x + (t->bold ? std::max(1.f, size / 28) : 0));
}

void RowLayout::Arrange() {
    std::vector<std::pair<RectTransform*, float>> items;
    float total = 0;
    for (const auto& child : gameObject()->children()) {
        if (!child->activeSelf()) continue;
        auto* rt = dynamic_cast<RectTransform*>(child->transform());
        if (!rt) continue;
        float w = WidthOf(rt);
        items.push_back({rt, w});
        total += w;
    }
    if (reversed) std::reverse(items.begin(), items.end());
    if (items.size() > 1) total += spacing * float(items.size() - 1);
    float x = -total / 2;
    for (auto [rt, w] : items) {
        rt->anchorMin.x = rt->anchorMax.x = 0.5f;
        rt->pivot.x = 0.5f;
        rt->anchoredPosition.x = x + w / 2;
        x += w + spacing;
    }
}

}  // namespace eng
