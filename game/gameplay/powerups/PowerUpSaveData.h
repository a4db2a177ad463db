#pragma once
#include "game/gameplay/powerups/PowerUpID.h"

// A running power-up in the save.
struct PowerUpSaveData {
    PowerUpID powerUpID = PowerUpID::DigPower;
    float duration = 0.0f;    // total lifetime, seconds
    float timerValue = 0.0f;  // time already elapsed, seconds

    bool operator==(const PowerUpSaveData&) const = default;
};
