#include "tools/level_report.h"

#include <string>

#include "app/command_line.h"
#include "tools/planner.h"

namespace {
std::string Seconds(double s) {
    if (s < 0) return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", s);
    return buf;
}
}  // namespace

int LevelReport::Print(const CommandLine& cmd, int from, int to, std::FILE* out) {
    if (to < 0) to = Planner::ShippedLevelCount(cmd) - 1;
    int status = 0;
    std::fprintf(out, "index number length scans narrowest objects | per scan: kind@trigger slack/lead\n");
    for (int n = from; n <= to; ++n) {
        Planner::Measure m = Planner::MeasureLevel(cmd, n);
        if (!m.won) {
            std::fprintf(out, "%d NOT WON: %s\n", n, m.why.c_str());
            status = 1;
            continue;
        }
        std::string kinds, scans;
        for (const std::string& k : m.kinds) kinds += (kinds.empty() ? "" : ",") + k;
        for (const Planner::Measure::Scan& s : m.scans) {
            char buf[96];
            std::snprintf(buf, sizeof buf, " %s@%.1f %s/%s", s.kind.c_str(), s.trigger, Seconds(s.slack).c_str(),
                          Seconds(s.lead).c_str());
            scans += buf;
        }
        bool low = m.narrowest >= 0 && m.narrowest < SLACK_FLOOR;
        if (low) status = 1;
        std::fprintf(out, "%d %d %.0f %zu %s%s %s |%s\n", n, m.number, m.length, m.scans.size(),
                     Seconds(m.narrowest).c_str(), low ? "(BELOW FLOOR)" : "", kinds.c_str(), scans.c_str());
        std::fflush(out);
    }
    return status;
}
