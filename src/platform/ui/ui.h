#pragma once
#include "platform/core/vector2.h"
#include <string>

namespace eng {

class Button;

// Finding and pressing interface elements by path, for scripts and tests.
class Ui {
public:
    // The first active, interactable button (in hierarchy order) whose object path ends with
    // the given '/'-separated segments ("startBtn", "HomeScreenPanel/startBtn"); "//" stands for
    // any depth between two of them ("RewardPanel//claimBtn").
    static Button* FindButton(const std::string& pathSuffix);
    // The centre of the button's rectangle in screen pixels from the top-left.
    static Vector2 ClickPoint(const Button* button);
    // Whether a path ends with the given whole segments.
    static bool PathEndsWith(const std::string& path, const std::string& suffix);
    // PathEndsWith where each "//" of the pattern matches any number of segments (none included).
    static bool PathMatches(const std::string& path, const std::string& pattern);
};

}  // namespace eng
