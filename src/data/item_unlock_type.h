#pragma once

// Stored as its number.
enum class ItemUnlockType : int {
    Level = 1,
    DailyLogin = 2,
    Shop = 3,
    Bonus = 4,
};
