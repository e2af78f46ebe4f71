#pragma once
#include <functional>

#include "platform/core/notification.h"
#include "platform/core/object_handle.h"

class HiddenObject;

// What a run tells the interface and asks of it. Gameplay sits below the panels and cannot see
// them: it raises these notices and asks these questions, and the scene connects them to the
// panels it builds. Unconnected, a notice goes unheard and a question answers "nothing there".
class RunInterface {
public:
    static inline eng::Notification<> onStartIcon;      // pop the start badge in, and out again
    static inline eng::Notification<> onShowTutorial;
    static inline eng::Notification<> onShowWinPanel;
    static inline eng::Notification<> onShowFailPopup;  // the dog has found the cat
    static inline eng::Notification<bool> onContinueHint;  // a continued run waits for the press
    static inline eng::Notification<float> onRunHint;      // teach the run warning, for these seconds

    // Answers stay while their owner object lives.
    static void AnswerTutorialShowing(std::function<bool()> answer, eng::ObjectHandle owner);
    static void AnswerHiddenObject(std::function<HiddenObject*()> answer, eng::ObjectHandle owner);

    static void PopStartIcon() { onStartIcon.Raise(); }
    static void ShowTutorial() { onShowTutorial.Raise(); }
    static void ShowWinPanel() { onShowWinPanel.Raise(); }
    static void ShowFailPopup() { onShowFailPopup.Raise(); }
    static void ContinueHint(bool shown) { onContinueHint.Raise(shown); }
    static void RunHint(float seconds) { onRunHint.Raise(seconds); }
    static bool TutorialShowing();
    // The interface's hidden picture, or nullptr.
    static HiddenObject* Hidden();

    // Drops every subscriber and answer (between tests).
    static void Disconnect();
};
