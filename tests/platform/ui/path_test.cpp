/*
 * Checks by a table of cases that Ui::PathMatches compares a pattern with the end of a path, whole
 * segment by whole segment.
 */
#include <gtest/gtest.h>

#include "platform/ui/ui.h"

using namespace eng;

namespace {

TEST(UiPath, ADoubleSlashStandsForAnyDepthBetweenWholeSegments) {
    struct Case {
        const char* path;
        const char* pattern;
        bool match;
    };
    const char* cell = "Canvas/SkinPanel/sheet/content/mainPanel/viewport/pages/page/cat_2";
    // In the long path, SkinPanel//cat_2 skips everything from sheet to page, while
    // viewport//SkinPanel//cat_2 fails because SkinPanel comes before viewport. A pattern that
    // opens with the double slash is expected not to match.
    for (Case c : {Case{cell, "SkinPanel//cat_2", true}, Case{cell, "Canvas//pages//cat_2", true},
                   Case{cell, "page/cat_2", true}, Case{cell, "pages//cat_2", true},
                   Case{"Canvas/RewardPanel/claimBtn", "RewardPanel//claimBtn", true},  // nothing between
                   Case{"Canvas/WinPanel/panel/claimBtn", "RewardPanel//claimBtn", false},
                   Case{"Canvas/XRewardPanel/panel/claimBtn", "RewardPanel//claimBtn", false},
                   Case{"Canvas/RewardPanel/panel/myclaimBtn", "RewardPanel//claimBtn", false},
                   Case{cell, "SkinPanel//cat_", false}, Case{cell, "//cat_2", false},
                   Case{cell, "viewport//SkinPanel//cat_2", false}}) {
        EXPECT_EQ(Ui::PathMatches(c.path, c.pattern), c.match) << c.path << " ~ " << c.pattern;
    }
}

}  // namespace
