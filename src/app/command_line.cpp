#include "app/command_line.h"
#include "platform/core/device_clock.h"
#include <charconv>
#include <cstdlib>

using namespace eng;

namespace {
// The whole text must be a number: "1.5" ends on the terminator, "1.5s" stops at the "s" and is
// refused. Empty text needs its own test, as strtod stops on its terminator too. NaN fails `out >=
// 0`, like a negative number.
bool ToDouble(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == 0 && out >= 0;
}
// from_chars takes no leading space or plus sign, and reports overflow through `ec`. Comparing
// `ptr` with the end refuses "12x". Negative numbers pass, so callers check the range.
bool ToInt(const std::string& s, long long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

// Nothing ties this text to Parse: a new option has to be written in both.
const char* CommandLine::Usage() {
    return "usage: tiptoe [--headless] [--seconds S] [--script FILE] [--trace FILE|-] [--data-dir DIR]\n"
           "              [--now YYYY-MM-DDTHH:MM:SS] [--seed N] [--ads complete|skip|unavailable|fail]\n"
           "              [--ads-seconds S] [--screenshot FILE --at SECONDS] [--level N] [--gallery]\n"
           "              [--size WIDTHxHEIGHT] [--renderer auto|software|accelerated] [--verbose]\n"
           "              [--version]\n";
}

// The literals are joined at compile time, so TIPTOE_VERSION must be a quoted string.
const char* CommandLine::Version() { return "tiptoe " TIPTOE_VERSION "\n"; }

// `error` must be empty on entry, since the branches write their own message only when none is
// there yet.
bool CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advances `i` past the value so that the loop does not read it as an option. `a` stays
        // bound to the option's own name. The next argument is taken whatever it looks like, even
        // another option.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        double d;
        long long n;
        if (a == "--headless") out.run.headless = true;
        else if (a == "--gallery") out.gallery = true;
        else if (a == "--help" || a == "-h") out.help = true;
        else if (a == "--version") out.version = true;
        else if (a == "--verbose") out.run.verbose = true;
        else if (a == "--renderer") {
            // `value` comes first in each such test: `v` is empty until it succeeds, and its
            // "needs a value" message is then kept.
            if (!value(v) || (v != "auto" && v != "software" && v != "accelerated")) {
                if (error.empty()) error = "--renderer needs auto, software or accelerated";
                return false;
            }
            out.run.renderer = v;
        }
        else if (a == "--seconds") {
            if (!value(v) || !ToDouble(v, d)) { if (error.empty()) error = "--seconds needs a number of seconds"; return false; }
            out.run.seconds = d;
            out.run.secondsGiven = true;
        } else if (a == "--script") { if (!value(out.run.scriptPath)) return false; }
        else if (a == "--trace") { if (!value(out.run.tracePath)) return false; }
        else if (a == "--data-dir") { if (!value(out.run.dataDir)) return false; }
        else if (a == "--now") {
            int64_t t;
            if (!value(v) || !DeviceClock::ParseLocal(v.c_str(), t)) {
                if (error.empty()) error = "--now needs a local time like 2026-12-23T12:30:00";
                return false;
            }
            out.run.now = t;
        } else if (a == "--seed") {
            // Read as signed, so the largest seed is 9223372036854775807.
            if (!value(v) || !ToInt(v, n) || n < 0) { if (error.empty()) error = "--seed needs a whole number"; return false; }
            out.run.seed = uint64_t(n);
        } else if (a == "--ads") {
            if (!value(v) || (v != "complete" && v != "skip" && v != "unavailable" && v != "fail")) {
                if (error.empty()) error = "--ads needs complete, skip, unavailable or fail";
                return false;
            }
            out.run.adsMode = v;
        } else if (a == "--ads-seconds") {
            if (!value(v) || !ToDouble(v, d)) { if (error.empty()) error = "--ads-seconds needs a number of seconds"; return false; }
            out.run.adsSeconds = d;
        } else if (a == "--screenshot") { if (!value(out.run.screenshotPath)) return false; }
        else if (a == "--at") {
            if (!value(v) || !ToDouble(v, d)) { if (error.empty()) error = "--at needs a number of seconds"; return false; }
            out.run.screenshotAt = d;
        } else if (a == "--level") {
            if (!value(v) || !ToInt(v, n) || n < 0 || n > 1000000) { if (error.empty()) error = "--level needs a level number"; return false; }
            out.level = int(n);
        } else if (a == "--size") {
            // The window's (or the headless screen's) pixels: a phone's shape on the desktop.
            long long w = 0, h = 0;
            size_t x = std::string::npos;
            // For "720x1600" the "x" is at 3, giving "720" and "1600". The search must succeed
            // before the substr calls, and the limits of 64 to 8192 make the later casts to int
            // exact.
            bool ok = value(v) && (x = v.find('x')) != std::string::npos && ToInt(v.substr(0, x), w) &&
                      ToInt(v.substr(x + 1), h) && w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
            if (!ok) { if (error.empty()) error = "--size needs a size in pixels like 720x1600"; return false; }
            out.run.windowWidth = int(w);
            out.run.windowHeight = int(h);
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}
