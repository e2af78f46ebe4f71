#include "ui/base_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include "platform/core/transform.h"

using namespace eng;

namespace {
void TracePanel(const GameObject* go, bool shown) { Trace::Emit("panel", {{"name", go->name}, {"shown", shown}}); }
}  // namespace

void BasePanel::Show() {
    gameObject()->SetActive(true);
    TracePanel(gameObject(), true);
}

void BasePanel::Hide() {
    // Deactivation stops them too; stopping first keeps a panel whose parent is already off honest.
    StopAllSequences();
    gameObject()->SetActive(false);
    TracePanel(gameObject(), false);
}

void BasePanel::ForceShow() {
    Show();
    transform()->SetAsLastSibling();
}

bool BasePanel::IsShowing() const { return gameObject()->activeInHierarchy(); }
