#pragma once
#include <string>
#include <vector>

class HiddenObject;

// The few panels the run reaches through the UI controller, in one place: until the interface is
// in the scene every call here does nothing (and reports nothing showing).
class RunInterface {
public:
    static void PopStartIcon();  // pop in, and out again half a second later
    static void ShowTutorial();
    static bool TutorialShowing();
    static void ShowWinPanel();
    static HiddenObject* Hidden();
    // Names of the panels showing now.
    static std::vector<std::string> ShowingPanels();
};
