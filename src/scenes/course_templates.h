#pragma once
#include "data/milestone_ids.h"

// The course objects' templates, "Objects/..." in the resources, each named in level data by
// the id of its NPC.
class CourseTemplates {
public:
    static constexpr int FINISH_ID = MilestoneIds::FINISH;
    static constexpr int BOX_ID = 1;
    static constexpr int COIN_ROW_ID = MilestoneIds::COIN_ROW;  // laid out as a row
    static constexpr int COIN_ID = 3;
    static constexpr int GIFT_ID = 4;
    static constexpr int SPEED_PAD_ID = 5;
    static constexpr int SLIDE_ID = 6;
    static constexpr int SLIPPERY_ID = 7;
    static constexpr int BIN_ID = 8;
    static constexpr int CRATE_ID = 9;
    static constexpr int BUSH_ID = 10;
    static constexpr int TALL_BOX_ID = 11;
    static constexpr int HONEY_ID = 404;

    // Registers every template; one already registered under its name is kept, so the data
    // manager's list never points at a replaced one.
    static void Register();
};
