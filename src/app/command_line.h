#pragma once
#include "platform/backend/run_config.h"
#include <string>
#include <vector>

// The game's command line: the run's options.
struct CommandLine {
    RunConfig run;
    int level = -1;        // --level N: start with the record's level set to N
    bool gallery = false;  // --gallery: the look of the engine's widgets
    bool help = false;

    // False with `error` set when an option is unknown or malformed.
    static bool Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error);
    static const char* Usage();
};
