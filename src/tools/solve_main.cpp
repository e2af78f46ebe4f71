// tiptoe-solve: the level tools. `tiptoe-solve N` prints a script that wins level index N;
// `tiptoe-solve --report [FROM [TO]]` prints how forgiving each level is. The game's run options
// (--now, --seed, --ads, --data-dir) set the runs they play.
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "data/level_generator.h"
#include "tools/planner.h"
#include "tools/level_report.h"

namespace {
const char* USAGE =
    "usage: tiptoe-solve N [run options]   print a script that wins level index N\n"
    "       tiptoe-solve --report [FROM [TO]] [run options]\n"
    "                                      per level index FROM..TO (default: the shipped levels):\n"
    "                                      length, scans, objects, and per scan its slack and lead\n"
    "       tiptoe-solve --generated NUMBER   the generated level of that number, as LevelData JSON\n"
    "run options are the game's own: --now, --seed, --ads, --ads-seconds, --data-dir\n";

// The whole string must be a plain number from 0 to 1000000. Comparing the end pointer with the
// end of the text refuses input such as "12x", where parsing stops after the 12.
bool ToLevel(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= 0 && out <= 1000000;
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Asking for help is a success on stdout with exit code 0; giving no arguments is a usage
    // error on stderr with 2.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::fputs(USAGE, args.empty() ? stderr : stdout);
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "--generated") {
        int number = 0;
        // ToLevel lets 0 through, but generated levels count from 1, hence the extra test. No run
        // options are accepted after the number.
        if (args.size() != 2 || !ToLevel(args[1], number) || number < 1) {
            std::fprintf(stderr, "tiptoe-solve: --generated needs a level number from 1\n%s", USAGE);
            return 2;
        }
        std::printf("%s\n", LevelGenerator::Make(number).ToJson().dump().c_str());
        return 0;
    }
    if (args[0] == "--report") {
        // A `to` of -1 tells the report that no end was given.
        int from = 0, to = -1;
        size_t next = 1;
        // Both numbers are optional, and an argument is consumed only when it parses as one. With
        // "--report 3 --seed 7", from becomes 3, next stops at 2, and "--seed 7" goes to the
        // option parser.
        if (next < args.size() && ToLevel(args[next], from)) ++next;
        if (next < args.size() && ToLevel(args[next], to)) ++next;
        CommandLine cmd;
        std::string error;
        if (!CommandLine::Parse({args.begin() + static_cast<long>(next), args.end()}, cmd, error)) {
            std::fprintf(stderr, "tiptoe-solve: %s\n%s", error.c_str(), USAGE);
            return 2;
        }
        return LevelReport::Print(cmd, from, to, stdout);
    }
    int level = -1;
    if (!ToLevel(args[0], level)) {
        std::fprintf(stderr, "tiptoe-solve: %s is not a level number\n%s", args[0].c_str(), USAGE);
        return 2;
    }
    CommandLine cmd;
    std::string error;
    if (!CommandLine::Parse({args.begin() + 1, args.end()}, cmd, error)) {
        std::fprintf(stderr, "tiptoe-solve: %s\n%s", error.c_str(), USAGE);
        return 2;
    }
    Planner::Result r = Planner::Solve(cmd, level);
    // An unsolved level exits with 1, apart from the 2 of bad usage. The reason goes to stderr, so
    // stdout carries nothing but a script.
    if (!r.won) {
        std::fprintf(stderr, "tiptoe-solve: no winning script for level %d: %s\n", level, r.why.c_str());
        return 1;
    }
    std::fputs(r.script.c_str(), stdout);
    return 0;
}
