/*
 * Prints one line per level showing how much room a player has at each scan, and marks the levels
 * that miss their floors. Print has Planner measure each level, formats its scans and appends the
 * text from Broken; a non-empty text also turns the returned status to 1. Window times are seconds
 * after the scan's sign, while the trigger is a distance along the course.
 */
#include "tools/level_report.h"

#include <string>

#include "app/command_line.h"
#include "gameplay/dog_scan.h"
#include "tools/planner.h"

namespace {
std::string Seconds(double s) {
    if (s < 0) return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", s);
    return buf;
}
}  // namespace

std::string LevelReport::Broken(const Planner::Measure& m) {
    if (!m.won) return "not won: " + m.why;
    std::string out;
    auto add = [&out](const std::string& s) { out += (out.empty() ? "" : "; ") + s; };
    // Chosen by the level's own number, not its index: 1 needs 1.5 seconds, 2 to 10 need 1.0,
    // later ones 0.4.
    const double floor = m.number <= 1 ? FIRST_LEVEL_SLACK : m.number <= OPENING_LEVELS ? OPENING_SLACK : SLACK_FLOOR;
    for (const Planner::Measure::Scan& s : m.scans) {
        std::string at = s.kind + " at " + Seconds(s.trigger);
        // A run sweep is judged only by whether running on wins. It has no press window, so the
        // checks below are passed over.
        if (s.kind == "run sweep") {
            if (!s.runWins) add(at + ": running on from its sign does not win");
            continue;
        }
        // Negative slack means no window was measured, as for a fake turn. Zero, where no single
        // hold gets through, goes on and is reported.
        if (s.slack < 0) continue;
        // The small tolerance absorbs rounding: a window of 24 frames at 1/60 second is 0.4 and
        // has to pass that floor.
        if (s.slack + 1e-6 < floor) add(at + ": window " + Seconds(s.slack) + " s, under " + Seconds(floor));
        if (m.number <= OPENING_LEVELS && s.from > OPENING_START + 1e-6)
            add(at + ": window opens " + Seconds(s.from) + " s after the sign, later than " + Seconds(OPENING_START));
        for (const auto& [a, b] : s.holes) add(at + ": hole " + Seconds(a) + ".." + Seconds(b) + " s after the sign");
    }
    return out;
}

int LevelReport::Print(const CommandLine& cmd, int from, int to, std::FILE* out) {
    if (to < 0) to = Planner::ShippedLevelCount(cmd) - 1;
    int status = 0;
    std::fprintf(out,
                 "index number length scans narrowest objects | per scan: kind@trigger window from..to seconds after "
                 "the sign (width), holes\n");
    for (int n = from; n <= to; ++n) {
        Planner::Measure m = Planner::MeasureLevel(cmd, n);
        if (!m.won) {
            std::fprintf(out, "%d NOT WON: %s\n", n, m.why.c_str());
            // A level that is not won fails the whole report, but the remaining levels are still
            // measured.
            status = 1;
            continue;
        }
        std::string kinds, scans;
        for (const std::string& k : m.kinds) kinds += (kinds.empty() ? "" : ",") + k;
        for (const Planner::Measure::Scan& s : m.scans) {
            char buf[160];
            std::snprintf(buf, sizeof buf, " %s@%.1f", s.kind.c_str(), s.trigger);
            scans += buf;
            // A sweep faster or slower than the dog's own says by how much.
            if (s.kind.find("sweep") != std::string::npos && s.pace != DogScan::DEFAULT_PACE) {
                std::snprintf(buf, sizeof buf, " pace %.2f", s.pace);
                scans += buf;
            }
            // buf still holds text already appended, so every branch must overwrite or empty it.
            // The width counts the last frame too: presses from 0.50 to 0.90 show as 0.42.
            if (s.kind == "run sweep")
                std::snprintf(buf, sizeof buf, " %s", s.runWins ? "run-wins" : "RUN-LOSES");
            else if (s.slack < 0)
                buf[0] = 0;
            else
                std::snprintf(buf, sizeof buf, " %s..%s(%s)", Seconds(s.from).c_str(), Seconds(s.lead).c_str(),
                              Seconds(s.slack).c_str());
            scans += buf;
            for (const auto& [a, b] : s.holes) scans += " HOLE " + Seconds(a) + ".." + Seconds(b);
        }
        std::string broken = Broken(m);
        if (!broken.empty()) status = 1;
        std::fprintf(out, "%d %d %.0f %zu %s %s |%s%s%s\n", n, m.number, m.length, m.scans.size(),
                     Seconds(m.narrowest).c_str(), kinds.c_str(), scans.c_str(), broken.empty() ? "" : " | BELOW FLOOR: ",
                     broken.c_str());
        // Measuring a level takes several full runs of it, so each finished line is pushed out
        // before the next level starts.
        std::fflush(out);
    }
    return status;
}
