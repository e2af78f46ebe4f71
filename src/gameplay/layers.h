#pragma once

// Physics layers shared by the cat, the course and the dog's cone. The cone's mask takes the cat
// and the obstacles, so whatever sits on OBSTACLE hides the cat from the rays behind it.
class Layers {
public:
    static constexpr int PLAYER = 8;
    static constexpr int COURSE_OBJECT = 9;  // touched by the cat, seen through by the cone
    static constexpr int OBSTACLE = 10;      // stops the cone's rays
    static constexpr int FINISH_LINE = 11;   // the finish's stopper: met by the car, seen through by the cone
    // Gives the layers their names ("Player", "CourseObject", "Obstacle"); idempotent.
    static void RegisterNames();
    // Course objects and obstacles listen only to the cat (and the car to the finish line), so
    // they make no contacts among themselves, within a layer or across the two: a crowd of coins
    // and boxes at one distance would otherwise pay for every pair.
    static void KeepCourseObjectsApart();
    // Cat and obstacles: what the cone's rays can strike.
    static unsigned ViewMask();
};
