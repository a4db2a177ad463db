#pragma once
#include "platform/math/Math.h"

// Tuning of the shredder (authored, held by GameDataManager).
struct ShredderBuildingData {
    float baseShreddingFrequency = 4.0f;  // seconds
    float minShreddingFrequency = 1.0f;   // seconds
    int minJunkValue = 10;
    int maxJunkValue = 50;
    int maxMoneyAmount = 100;  // most thrown money items that may lie around
    Vector3 tankMaxSize{1.0f, 2.0f, 1.0f};
};
