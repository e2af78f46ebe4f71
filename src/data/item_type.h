#pragma once

// Stored as its number.
enum class ItemType : int {
    PlayerSkin = 1,
    EnermyAcc = 2,
    EnermySkin = 3,
};
