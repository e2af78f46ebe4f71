#pragma once

// The first scene: the loading bar over a moving pattern, the menu music, and the reminders'
// scheduler, which stays for the whole run of the game.
class LoadingScene {
public:
    static constexpr const char* NAME = "Loading";
    static void Register();
};
