// tiptoe-play: simulated players. `tiptoe-play KIND FROM TO TRIES` plays level numbers FROM..TO
// TRIES times each as an expert, a typical player or a newcomer (or all three) and prints the
// share of tries won per level.
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "platform/backend/platform_wiring.h"
#include "tools/sim_player.h"

using namespace eng;

namespace {
const char* USAGE =
    "usage: tiptoe-play KIND FROM TO TRIES [--jobs N] [--slower SECONDS] [run options]\n"
    "  KIND: expert, typical, newcomer or all; FROM..TO: level numbers (1 is the first level)\n"
    "  --jobs N: play on N processes (default 1)\n"
    "  --slower SECONDS: every reaction that much slower than the kind's own\n"
    "  --why: say on standard error how each lost try was lost\n"
    "prints per level: its number and, per kind, the share of tries won\n"
    "run options are the game's own: --now, --seed, --ads, --ads-seconds, --data-dir\n";

// The whole string must be a number: "12x" stops the parse before the end and fails. The out value
// is written before the range is checked, so on false it may hold a rejected number and the caller
// must not use it.
bool ToInt(const std::string& s, int& out, int lo, int hi) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= lo && out <= hi;
}

// Takes 0 to 5 inclusive; NaN fails both comparisons and is refused.
bool ToSeconds(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && out >= 0 && out <= 5;
}

// Set by --why before any fork, so each worker process inherits it.
bool verbose = false;
bool Verbose() { return verbose; }

// The seed depends only on kind, level number and try, never on the worker, so the job count does
// not change the players' dice. Tries stay below 2^20, so the shifted number and the try occupy
// separate bits and no two tries of one kind share a seed.
uint64_t SeedOf(const std::string& kind, int number, int attempt) {
    uint64_t h = 1469598103934665603ull;
    for (char c : kind) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h ^ (static_cast<uint64_t>(number) << 20) ^ static_cast<uint64_t>(attempt);
}

using Wins = std::map<int, std::map<std::string, int>>;

// Plays the numbers this worker takes; each level's wins per kind go to `report`.
void Work(const CommandLine& cmd, const std::vector<SimPlayer::Profile>& kinds, const std::vector<int>& numbers,
          int tries, const std::function<void(int, const std::string&, int)>& report) {
    // Runs inside the process that plays, after the fork when there are several workers.
    PlatformWiring::InitAudio(true);
    for (int number : numbers)
        for (const SimPlayer::Profile& who : kinds) {
            int wins = 0;
            for (int t = 0; t < tries; ++t) {
                SimPlayer::Outcome o = SimPlayer::Play(cmd, number - 1, who, SeedOf(who.name, number, t));
                wins += o.won;
                if (Verbose() && !o.won) std::fprintf(stderr, "level %d %s try %d: %s\n", number, who.name.c_str(), t, o.why.c_str());
            }
            report(number, who.name, wins);
        }
    PlatformWiring::ShutdownAudio();
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    int from = 0, to = 0, tries = 0, jobs = 1;
    double slower = 0;
    std::vector<SimPlayer::Profile> kinds;
    // The start is parsed first because it is the lower bound for the end: 5 3 is refused, 5 5
    // plays one level.
    if (args.size() < 4 || !ToInt(args[1], from, 1, 1000000) || !ToInt(args[2], to, from, 1000000) ||
        !ToInt(args[3], tries, 1, 100000)) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    // This order is also the order of the printed columns.
    for (const char* name : {"expert", "typical", "newcomer"})
        if (args[0] == name || args[0] == "all") {
            SimPlayer::Profile p;
            SimPlayer::ProfileNamed(name, p);
            kinds.push_back(p);
        }
    if (kinds.empty()) {
        std::fprintf(stderr, "tiptoe-play: no kind of player %s\n%s", args[0].c_str(), USAGE);
        return 2;
    }
    std::vector<std::string> rest;
    for (size_t i = 4; i < args.size(); ++i) {
        // A value that is missing or out of range falls through to the "needs a value" branch
        // below.
        if (args[i] == "--jobs" && i + 1 < args.size() && ToInt(args[i + 1], jobs, 1, 64)) {
            ++i;
        } else if (args[i] == "--slower" && i + 1 < args.size() && ToSeconds(args[i + 1], slower)) {
            ++i;
        } else if (args[i] == "--why") {
            verbose = true;
        } else if (args[i] == "--jobs" || args[i] == "--slower") {
            std::fprintf(stderr, "tiptoe-play: %s needs a value\n%s", args[i].c_str(), USAGE);
            return 2;
        } else {
            rest.push_back(args[i]);
        }
    }
    // This shifts the median of the reaction draw, which the player still clamps to 2 seconds: a
    // newcomer at 0.45 with 5 added answers nearly always at that ceiling.
    for (SimPlayer::Profile& p : kinds) p.reaction += slower;
    CommandLine cmd;
    std::string error;
    if (!CommandLine::Parse(rest, cmd, error)) {
        std::fprintf(stderr, "tiptoe-play: %s\n%s", error.c_str(), USAGE);
        return 2;
    }
    // No worker is left without a level: levels 3 to 5 with 8 jobs give 3 workers.
    jobs = std::min(jobs, to - from + 1);
    // Each worker is a process of its own: the engine is one per process.
    std::vector<FILE*> pipes;
    std::vector<pid_t> children;
    Wins wins;
    for (int j = 0; j < jobs; ++j) {
        std::vector<int> numbers;
        // Levels are dealt out in strides: 1 to 7 over 3 jobs gives 1 4 7, 2 5 and 3 6.
        for (int n = from + j; n <= to; n += jobs) numbers.push_back(n);
        if (jobs == 1) {
            Work(cmd, kinds, numbers, tries, [&](int n, const std::string& k, int w) { wins[n][k] = w; });
            break;
        }
        int fd[2];
        if (::pipe(fd) != 0) {
            std::perror("tiptoe-play: pipe");
            return 1;
        }
        pid_t pid = ::fork();
        if (pid < 0) {
            std::perror("tiptoe-play: fork");
            return 1;
        }
        if (pid == 0) {
            ::close(fd[0]);
            // The fork copied the read ends of the earlier workers' pipes, which belong to the
            // parent alone.
            for (FILE* f : pipes) std::fclose(f);
            FILE* out = ::fdopen(fd[1], "w");
            Work(cmd, kinds, numbers, tries, [out](int n, const std::string& k, int w) {
                std::fprintf(out, "%d %s %d\n", n, k.c_str(), w);
                // Flushing each line lets finished results reach the parent even if a later level
                // crashes the worker.
                std::fflush(out);
            });
            std::fclose(out);
            // Skips exit handlers and static destructors inherited from the parent. It need not
            // flush stdio either, so the stream is closed first.
            std::_Exit(0);
        }
        ::close(fd[1]);
        // With the parent's write end closed, reading meets end of file once the worker is done;
        // otherwise it would wait forever.
        pipes.push_back(::fdopen(fd[0], "r"));
        children.push_back(pid);
    }
    // Drained before waiting for the children: a worker blocked on a full pipe could never exit.
    for (FILE* f : pipes) {
        int number = 0, w = 0;
        char kind[32];
        while (std::fscanf(f, "%d %31s %d", &number, kind, &w) == 3) wins[number][kind] = w;
        std::fclose(f);
    }
    int status = 0;
    for (pid_t pid : children) {
        int st = 0;
        ::waitpid(pid, &st, 0);
        // A crashed or failed worker makes the exit status 1, yet the table is still printed with
        // what arrived.
        if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) status = 1;
    }
    std::printf("level");
    for (const SimPlayer::Profile& p : kinds) std::printf(" %s", p.name.c_str());
    std::printf("   (per cent of %d tries won)\n", tries);
    // The map sorts by level number, so rows come in order whichever worker played them.
    for (const auto& [number, byKind] : wins) {
        std::printf("%d", number);
        for (const SimPlayer::Profile& p : kinds) {
            auto it = byKind.find(p.name);
            // No result came for this kind, which differs from 0, where every try was lost.
            if (it == byKind.end()) std::printf(" -");
            else std::printf(" %.0f", 100.0 * it->second / tries);
        }
        std::printf("\n");
    }
    return status;
}
