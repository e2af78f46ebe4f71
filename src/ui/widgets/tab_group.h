#pragma once
#include <vector>

#include "platform/core/behaviour.h"

class TabBtn;

// The tabs of the collection; one is selected at a time.
class TabGroup : public eng::Behaviour {
public:
    std::vector<TabBtn*> tabs;  // every tab below the group, in hierarchy order
    TabBtn* tabSelected = nullptr;

    // Resets every other tab; nothing when btn is selected already.
    void OnTabSelected(TabBtn* btn);

    void OnCreate() override;
};
