/*
 * Turns fuzz input into text and lets targets check what file-backed code left on disk. A target
 * writes a file into the fresh folder, runs the code under test, then compares the bytes; a broken
 * rule ends in an abort.
 */
#include "fuzz_support.h"
#include "platform/core/log.h"
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace eng;

namespace fs = std::filesystem;

std::string FuzzSupport::Text(const uint8_t* data, size_t size) {
    // A static's initialiser runs once per process, so later inputs skip the call.
    static bool quiet = (Log::SetQuiet(true), true);
    (void)quiet;
    return std::string(reinterpret_cast<const char*>(data), size);
}

const std::string& FuzzSupport::FreshFolder() {
    static const std::string dir = [] {
        std::error_code ec;
        fs::path root = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        // The process id keeps parallel fuzzers apart.
        return (root / ("tiptoe-fuzz-" + std::to_string(::getpid()))).string();
    }();
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    return dir;
}

std::string FuzzSupport::Read(const std::string& path, bool& exists) {
    std::ifstream in(path, std::ios::binary);
    // Taken before reading, so an empty file still counts as existing.
    exists = bool(in);
    std::stringstream ss;
    if (in) ss << in.rdbuf();
    return ss.str();
}

void FuzzSupport::Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

bool FuzzSupport::KeptSomewhere(const std::string& path, const std::string& text) {
    // Tries path, then path.unreadable, then path.unreadable.1 and so on.
    for (int n = -1; n < 1000; ++n) {
        std::string p = n < 0 ? path : n == 0 ? path + ".unreadable" : path + ".unreadable." + std::to_string(n);
        bool exists = false;
        std::string kept = Read(p, exists);
        if (exists && kept == text) return true;
        // The first gap in the set-aside names ends the search; a missing main file does not.
        if (!exists && n >= 0) return false;
    }
    return false;
}

void FuzzSupport::Fail(const std::string& why) {
    std::fprintf(stderr, "fuzz check failed: %s\n", why.c_str());
    std::abort();
}
