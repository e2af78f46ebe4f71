/*
 * Prepares the level tools' runs: a folder for their data, a run config that points at it, and a
 * command line fixed to one level.
 */
#include "tools/tool_run.h"

#include <unistd.h>

#include <filesystem>

using namespace eng;

ToolRun::ScratchDir::ScratchDir(const std::string& given) {
    if (!given.empty()) {
        path_ = given;
        return;
    }
    // The process id separates concurrent tools, the serial separates folders within one process.
    static int serial = 0;
    path_ = (std::filesystem::temp_directory_path() /
             ("tiptoe-solve-" + std::to_string(::getpid()) + "-" + std::to_string(serial++)))
                .string();
    owned_ = true;
}

ToolRun::ScratchDir::~ScratchDir() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ec;
    if (owned_) std::filesystem::remove_all(path_, ec);
}

RunConfig ToolRun::ConfigFor(const CommandLine& cmd, const std::string& dir) {
    RunConfig cfg = cmd.run;
    cfg.headless = true;
    cfg.scriptPath.clear();
    cfg.tracePath.clear();
    cfg.screenshotPath.clear();
    cfg.dataDir = dir;
    return cfg;
}

CommandLine ToolRun::ForLevel(const CommandLine& cmd, int level) {
    CommandLine c = cmd;
    c.level = level;
    c.gallery = false;
    return c;
}
