#pragma once

// The milestone ids that mean more than "place this template": the course, the planner and the
// level tools all read them from here.
struct MilestoneIds {
    static constexpr int FINISH = 0;
    static constexpr int COIN_ROW = 2;
    static constexpr int HIDDEN_FOR_A_WHILE = 403;  // the hidden picture, shown for a stretch
    static constexpr int HIDDEN_TILL_END = 405;     // the hidden picture, shown to the finish
    static constexpr int ROW_COPIES = 3;
    static constexpr float ROW_SPACING = 2;

    // The hidden picture is no template: the run's interface shows it.
    static constexpr bool IsHiddenPicture(int id) { return id == HIDDEN_FOR_A_WHILE || id == HIDDEN_TILL_END; }
    // How many copies a milestone lays down, ROW_SPACING apart: a row of coins is three.
    static constexpr int Copies(int id, bool obstacle) { return !obstacle && id == COIN_ROW ? ROW_COPIES : 1; }
};
