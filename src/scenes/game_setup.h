#pragma once
#include "platform/backend/session.h"

struct CommandLine;

// Everything the game plugs into the engine: scenes, templates, the first scene, the state dump.
class GameSetup {
public:
    static GameHooks Hooks(const CommandLine& cmd);
};
