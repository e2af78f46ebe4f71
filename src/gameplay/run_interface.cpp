/*
 * Holds the answers the interface gives to gameplay's questions and drops them, with the notices'
 * subscribers, when the engine context shuts down. Each answer is a function paired with the
 * object it depends on.
 */
#include "gameplay/run_interface.h"

#include <utility>

#include "platform/core/engine_context.h"

using namespace eng;

namespace {
template <class R>
struct Answer {
    std::function<R()> fn;
    ObjectHandle owner;
    // The owner is tested before the call, because the function may use an object that has since
    // been destroyed.
    R Ask(R none) const { return fn && owner.Alive() ? fn() : none; }
};
Answer<bool> tutorialShowing;
Answer<HiddenObject*> hiddenObject;
}  // namespace

void RunInterface::AnswerTutorialShowing(std::function<bool()> answer, ObjectHandle owner) {
    tutorialShowing = {std::move(answer), owner};
}

void RunInterface::AnswerHiddenObject(std::function<HiddenObject*()> answer, ObjectHandle owner) {
    hiddenObject = {std::move(answer), owner};
}

bool RunInterface::TutorialShowing() { return tutorialShowing.Ask(false); }

HiddenObject* RunInterface::Hidden() { return hiddenObject.Ask(nullptr); }

namespace {
// The interface's listeners belong to the run that connected them.
const EngineContext::ShutdownHook disconnect([] {
    RunInterface::Disconnect();
    // Disconnect leaves this notice alone, so it is cleared separately.
    RunInterface::onRunHint.Clear();
});
}  // namespace

void RunInterface::Disconnect() {
    onStartIcon.Clear();
    onShowTutorial.Clear();
    onShowWinPanel.Clear();
    onShowFailPopup.Clear();
    onContinueHint.Clear();
    tutorialShowing = {};
    hiddenObject = {};
}
