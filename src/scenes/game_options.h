#pragma once

// How the game itself starts, whatever front starts it.
struct GameOptions {
    int level = -1;        // start with the record's level set to this
    bool gallery = false;  // show the look of the engine's widgets instead of the game
};
