#include "gameplay/dog_scan.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/level.h"

// A scan string's fourth number says what the warning asks: 1 to run on, 0 or nothing to stop;
// the fifth is the sweep's pace, the dog's own when absent or out of range.
TEST(DogScanTest, TheFourthNumberAsksTheCatToRunAndTheFifthIsThePace) {
    struct Case {
        const char* text;
        bool read, run;
        DogScan::Kind kind;
        float pace = 1;
        bool rejected = false;
    } cases[] = {
        {"48.8_3_-1_1", true, true, DogScan::Kind::Sweep},
        {"48.8_3_-1", true, false, DogScan::Kind::Sweep},
        {"48.8_3_-1_0", true, false, DogScan::Kind::Sweep},
        {"9_2,5_2_1", true, true, DogScan::Kind::Timed},
        {"9_2", false, false, DogScan::Kind::Fake},
        {"48.8_3_-1_1_1,5", true, true, DogScan::Kind::Sweep, 1.5f},
        {"48.8_3_-1_0_4", true, false, DogScan::Kind::Sweep, 4},
        {"48.8_3_-1_0_0.25", true, false, DogScan::Kind::Sweep, 0.25f},
        {"48.8_3_-1_0_0", true, false, DogScan::Kind::Sweep, 1, true},
        {"48.8_3_-1_0_-1.5", true, false, DogScan::Kind::Sweep, 1, true},
        {"48.8_3_-1_0_4.5", true, false, DogScan::Kind::Sweep, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Level l;
        l.enermyDataString = {c.text};
        DogScan s;
        ASSERT_EQ(DogScan::Read(l.EnermyData().front(), s), c.read);
        if (!c.read) continue;
        EXPECT_EQ(s.AsksToRun(), c.run);
        EXPECT_EQ(s.kind(), c.kind);
        EXPECT_FLOAT_EQ(s.pace, c.pace);
        EXPECT_EQ(DogScan::PaceRejected(l.EnermyData().front()), c.rejected);
    }
}
