/*
 * Checks the limits on moving the device clock forward or back, first in the script parser, which
 * refuses a jump that is too large, then in the clock itself, which holds the sum of its jumps
 * within a fixed reach.
 */
#include "platform/backend/script.h"
#include "platform/core/device_clock.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <limits>
#include <string>

using namespace eng;

TEST(ScriptClock, AJumpPastThreeThousandYearsIsAMalformedLine) {
    // The largest jump is accepted and one second more is not. The last three are the ends of the
    // signed 64-bit range and the unsigned maximum, which must be refused rather than wrap round.
    struct Case {
        std::string addSeconds;
        bool accepted;
    } cases[] = {
        {"86400", true},
        {"-86400", true},
        {std::to_string(DeviceClock::MAX_JUMP), true},
        {std::to_string(DeviceClock::MAX_JUMP + 1), false},
        {"9223372036854775807", false},
        {"-9223372036854775808", false},
        {"18446744073709551615", false},
    };
    for (const Case& c : cases) {
        std::vector<ScriptAction> actions;
        std::string error;
        bool ok = Script::Parse("{\"at\":1,\"do\":\"clock\",\"add_seconds\":" + c.addSeconds + "}\n", actions, error);
        EXPECT_EQ(ok, c.accepted) << c.addSeconds;
        if (!c.accepted) {
            EXPECT_NE(error.find("script line 1"), std::string::npos) << error;
        }
    }
}

TEST(ScriptClock, JumpsAddUpNoFurtherThanTheClocksReach) {
    DeviceClock::UseFixed(0);
    // Plain addition would overflow on the second round.
    for (int i = 0; i < 100; ++i) DeviceClock::AddSeconds(std::numeric_limits<int64_t>::max());
    int64_t late = DeviceClock::UnixSeconds();
    EXPECT_LE(late, DeviceClock::MAX_OFFSET + 10);
    EXPECT_GE(late, DeviceClock::MAX_OFFSET);
    // The sum starts from the upper limit here, so it has to cross the whole range to reach the
    // lower one.
    for (int i = 0; i < 300; ++i) DeviceClock::AddSeconds(std::numeric_limits<int64_t>::min());
    EXPECT_LE(DeviceClock::UnixSeconds(), -DeviceClock::MAX_OFFSET + 10);
    DeviceClock::Now();  // a calendar date far out is still a date
    // The clock is shared by the whole process, so the fixed time must not outlast this test.
    DeviceClock::UseSystem();
}
