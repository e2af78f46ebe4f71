#pragma once
#include <string>

#include "app/command_line.h"
#include "platform/backend/run_config.h"

// What every level tool's headless run shares: a data folder of its own that never touches the
// player's, and the game's options set for one level.
class ToolRun {
public:
    // A folder named on the command line is used as it is; otherwise a fresh temporary one,
    // removed again with this object.
    class ScratchDir {
    public:
        explicit ScratchDir(const std::string& given);
        ~ScratchDir();
        ScratchDir(const ScratchDir&) = delete;
        ScratchDir& operator=(const ScratchDir&) = delete;
        const std::string& path() const { return path_; }

    private:
        std::string path_;
        bool owned_ = false;
    };

    // Headless, no script, trace or screenshot of the caller's, in `dir`.
    static eng::RunConfig ConfigFor(const CommandLine& cmd, const std::string& dir);
    // The command line with the record set to level index `level`.
    static CommandLine ForLevel(const CommandLine& cmd, int level);
};
