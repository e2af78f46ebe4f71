#pragma once
#include <cstdint>

// Kind of a course object; stored as a number. The course treats obstacles apart from the rest.
enum class NpcType : int32_t {
    obstacle = 0,
    item = 1,
    enermy = 2,
};
