// A level's milestone strings ("distance_id") and scan strings ("trigger_warning_scan"), one a
// line: every number made of them is finite, and the lists are as long as the strings allow.
#include "data/level.h"
#include "fuzz_support.h"
#include <cmath>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text = FuzzSupport::Text(data, size);
    Level level;
    std::istringstream in(text);
    bool scans = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "--") {
            scans = true;
            continue;
        }
        (scans ? level.enermyDataString : level.object).push_back(line);
    }
    const auto& milestones = level.Milestone();
    if (milestones.size() > level.object.size()) FuzzSupport::Fail("more milestones than strings");
    for (const Milestone& m : milestones)
        if (!std::isfinite(m.distance)) FuzzSupport::Fail("a milestone at no distance");
    const auto& enermy = level.EnermyData();
    if (enermy.size() > level.enermyDataString.size()) FuzzSupport::Fail("more scans than strings");
    for (const auto& scan : enermy)
        for (float v : scan)
            if (!std::isfinite(v)) FuzzSupport::Fail("a scan number that is not finite");
    return 0;
}
