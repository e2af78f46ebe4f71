#pragma once
#include "platform/backend/session.h"

struct GameOptions;

// Everything the game plugs into the engine: scenes, templates, the first scene, the state dump.
class GameSetup {
public:
    static eng::GameHooks Hooks(const GameOptions& options);
};
