#pragma once
#include <cstdint>

namespace eng {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int dayOfYear = 1;  // 1..366
    int dayOfWeek = 4;  // 0 = Sunday
};

// The device's clock and calendar. Either the system's, or a fixed start that advances with the
// game's real time (headless runs and tests), so days can be crossed on purpose.
class DeviceClock {
public:
    static int64_t UnixSeconds();
    static LocalDateTime Now();
    static LocalDateTime FromUnix(int64_t unixSeconds);  // in the local time zone
    // Local "YYYY-MM-DDTHH:MM:SS" -> Unix seconds; false when malformed.
    static bool ParseLocal(const char* text, int64_t& unixOut);

    static void UseSystem();
    static void UseFixed(int64_t startUnix);  // then advances with real time since the call
    // Moves the clock; the total moved stays within MAX_OFFSET either way, so the time read
    // back can always be added to.
    static void AddSeconds(int64_t s);
    static constexpr int64_t MAX_JUMP = 100'000'000'000;      // one step: about 3,000 years
    static constexpr int64_t MAX_OFFSET = 1'000'000'000'000;  // all steps together
};

}  // namespace eng
