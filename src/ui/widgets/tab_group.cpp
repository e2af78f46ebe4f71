#include "ui/widgets/tab_group.h"

#include "platform/core/game_object.h"
#include "ui/widgets/tab_btn.h"

void TabGroup::OnCreate() {
    // The group wakes before its children are marked active, so ask for every tab and keep the
    // ones switched on.
    tabs.clear();
    for (TabBtn* t : gameObject()->GetComponentsInChildren<TabBtn>(true))
        if (t->gameObject()->activeSelf()) tabs.push_back(t);
    for (TabBtn* t : tabs) t->tabGroup = this;
}

void TabGroup::OnTabSelected(TabBtn* btn) {
    if (tabSelected && tabSelected == btn) return;
    for (TabBtn* t : tabs)
        if (t != btn) t->ResetBtn();
    tabSelected = btn;
}
