/*
 * Runs the built game through the shell and hands back its exit code and both output streams as
 * text, which Events can turn into JSON objects. Scripts and data folders lie at temporary paths
 * that carry the process id, so test processes running side by side do not share them.
 */
#pragma once
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The built game run as a user would, with its output kept.
struct GameResult {
    int code;
    std::string out, err;
    // The trace lines on standard output (a run with --trace -).
    std::vector<nlohmann::json> Events(const std::string& ev = {}) const {
        std::vector<nlohmann::json> v;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) {
            // With exceptions off, a line that is not JSON gives a discarded value, which fails
            // is_object and is passed over.
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_object() && (ev.empty() || j.value("ev", "") == ev)) v.push_back(j);
        }
        return v;
    }
};

inline std::filesystem::path GameTempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("tiptoe-" + std::to_string(::getpid()) + "-" + name);
}

// The next call in the same process overwrites both output files, so calls must not overlap. A
// code of -1 means the shell did not exit normally.
inline GameResult RunGame(const std::string& args, const std::string& env = {}) {
    std::filesystem::path dir = GameTempPath("out");
    std::filesystem::create_directories(dir);
    std::string out = (dir / "out").string(), err = (dir / "err").string();
    std::string cmd = env + (env.empty() ? "" : " ") + std::string(TIPTOE_BINARY) + " " + args + " >" + out + " 2>" + err;
    int status = std::system(cmd.c_str());
    auto slurp = [](const std::string& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
}

inline std::string WriteScript(const std::string& name, const std::string& text) {
    std::filesystem::path p = GameTempPath("script-" + name);
    std::ofstream(p) << text;
    return p.string();
}

// Clears what an earlier run left and returns a path that does not exist yet; asking again for the
// same name wipes that data.
inline std::string DataDir(const std::string& name) {
    std::filesystem::path p = GameTempPath("data-" + name);
    std::filesystem::remove_all(p);
    return p.string();
}
