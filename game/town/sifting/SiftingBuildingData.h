#pragma once
#include "platform/math/Math.h"

// Tuning of the sifting building (authored, held by GameDataManager).
struct SiftingBuildingData {
    float baseSiftingFrequency = 4.0f;  // seconds per ingot at the first processing-speed level
    float minSiftingFrequency = 1.0f;   // seconds per ingot at the last level
    int baseSiftingQuality = 1;
    int maxSiftingQuality = 5;
    int baseIngotStackCapacity = 20;  // output stack
    int maxIngotStackCapacity = 100;
    Vector3 tankMaxSize{1.2f, 2.2f, 1.2f};  // the tank's local scale at full capacity; only y is used
};
