#include "gameplay/dog_scan.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/level.h"

// A scan string's fourth number says what the warning asks: 1 to run on, 0 or nothing to stop.
TEST(DogScanTest, TheFourthNumberAsksTheCatToRun) {
    struct Case {
        const char* text;
        bool read, run;
        DogScan::Kind kind;
    } cases[] = {
        {"48.8_3_-1_1", true, true, DogScan::Kind::Sweep},
        {"48.8_3_-1", true, false, DogScan::Kind::Sweep},
        {"48.8_3_-1_0", true, false, DogScan::Kind::Sweep},
        {"9_2,5_2_1", true, true, DogScan::Kind::Timed},
        {"9_2", false, false, DogScan::Kind::Fake},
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
    }
}
