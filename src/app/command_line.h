#pragma once
#include "platform/backend/run_config.h"
#include "scenes/game_options.h"
#include <string>
#include <vector>

// The game's command line: the run's options and how the game starts (--level N, --gallery).
struct CommandLine : GameOptions {
    eng::RunConfig run;
    bool help = false;
    bool version = false;  // --version: print the game's version and stop

    // False with `error` set when an option is unknown or malformed.
    static bool Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error);
    static const char* Usage();
    static const char* Version();  // "tiptoe 1.0.0" and a new line
};
