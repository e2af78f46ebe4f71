#include "gameplay/run_interface.h"

// The interface lands separately; this is the only file that has to follow it.
#if __has_include("ui/ui_controller.h")
#include "ui/ui_controller.h"
#include "ui/panels/tut_panel.h"
#include "ui/panels/win_panel.h"
#include "ui/ultils.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/tween/tweens.h"
#define TIPTOE_HAS_UI 1

namespace {
// Never makes one: a scene without the interface simply has none.
UIController* Ui() {
    if (UIController::HasInstance() || Object::FindInScene<UIController>()) return UIController::Instance();
    return nullptr;
}
}  // namespace
#endif

void RunInterface::PopStartIcon() {
#ifdef TIPTOE_HAS_UI
    UIController* ui = Ui();
    if (!ui || !ui->startIcon) return;
    Transform* icon = ui->startIcon->transform();
    Ultils::ShowBtn(icon);
    Tweens::DelayedCall(0.5f, [icon] { Ultils::HideBtn(icon, nullptr); }, false, icon);
#endif
}

void RunInterface::ShowTutorial() {
#ifdef TIPTOE_HAS_UI
    UIController* ui = Ui();
    if (ui && ui->tutPanel) ui->tutPanel->Show();
#endif
}

bool RunInterface::TutorialShowing() {
#ifdef TIPTOE_HAS_UI
    UIController* ui = Ui();
    return ui && ui->tutPanel && ui->tutPanel->IsShowing();
#else
    return false;
#endif
}

void RunInterface::ShowWinPanel() {
#ifdef TIPTOE_HAS_UI
    UIController* ui = Ui();
    if (ui && ui->winPanel) ui->winPanel->Show();
#endif
}

HiddenObject* RunInterface::Hidden() {
#ifdef TIPTOE_HAS_UI
    UIController* ui = Ui();
    return ui ? ui->hiddenObject : nullptr;
#else
    return nullptr;
#endif
}

std::vector<std::string> RunInterface::ShowingPanels() {
#ifdef TIPTOE_HAS_UI
    UIController* ui = Ui();
    return ui ? ui->ShowingPanelNames() : std::vector<std::string>{};
#else
    return {};
#endif
}
