/*
 * Tells the time from the system clock or from a fixed start that follows the engine's real time,
 * with the same added offset on top of either. Calendar dates are derived from that one number of
 * seconds, so moving the clock moves the date too.
 */
#include "platform/core/device_clock.h"
#include "platform/core/engine_context.h"
#include "platform/core/time.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace eng {

namespace {
struct State {
    bool fixed = false;
    int64_t fixedStart = 0;
    double realAtStart = 0;
    int64_t added = 0;
};
const EngineContext::Slot<State> state;
State& S() { return state.Get(); }
}  // namespace

int64_t DeviceClock::UnixSeconds() {
    auto& s = S();
    // UseFixed(1000), then 7.9 real seconds and AddSeconds(60), reads 1000 + 7 + 60 = 1067.
    if (s.fixed) return s.fixedStart + int64_t(Time::realtimeSinceStartup() - s.realAtStart) + s.added;
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count() + s.added;
}

LocalDateTime DeviceClock::FromUnix(int64_t unix) {
    std::time_t t = static_cast<std::time_t>(unix);
    std::tm tm{};
    localtime_r(&t, &tm);
    LocalDateTime d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    d.dayOfYear = tm.tm_yday + 1;
    d.dayOfWeek = tm.tm_wday;
    return d;
}

LocalDateTime DeviceClock::Now() { return FromUnix(UnixSeconds()); }

bool DeviceClock::ParseLocal(const char* text, int64_t& unixOut) {
    int Y, M, D, h = 0, m = 0, s = 0;
    char tail = 0;
    int n = std::sscanf(text, "%4d-%2d-%2dT%2d:%2d:%2d%c", &Y, &M, &D, &h, &m, &s, &tail);
    // Six fields are a full date and time, three a date alone, which means midnight. A character
    // after the seconds makes the count seven and is refused.
    if (n != 6 && n != 3) return false;
    if (M < 1 || M > 12 || D < 1 || D > 31 || h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 60) return false;
    std::tm tm{};
    tm.tm_year = Y - 1900;
    tm.tm_mon = M - 1;
    tm.tm_mday = D;
    tm.tm_hour = h;
    tm.tm_min = m;
    tm.tm_sec = s;
    // A negative value lets mktime work out whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    if (t == -1) return false;
    unixOut = t;
    return true;
}

void DeviceClock::UseSystem() {
    S().fixed = false;
    S().added = 0;
}
void DeviceClock::UseFixed(int64_t start) {
    auto& s = S();
    s.fixed = true;
    s.fixedStart = start;
    s.realAtStart = Time::realtimeSinceStartup();
    s.added = 0;
}
void DeviceClock::AddSeconds(int64_t step) {
    // Clamping the step first keeps the sum below from overflowing, however large the argument.
    step = std::clamp(step, -MAX_OFFSET, MAX_OFFSET);
    S().added = std::clamp(S().added + step, -MAX_OFFSET, MAX_OFFSET);
}

}  // namespace eng
