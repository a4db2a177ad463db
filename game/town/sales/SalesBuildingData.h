#pragma once

// Tuning of the sales building and its truck (authored, held by GameDataManager).
struct SalesBuildingData {
    float baseWaitingTimeForExchange = 5.0f;  // seconds at the truck's exchange point, first upgrade level
    float minWaitingTimeForExchange = 1.0f;   // seconds, last level
    float baseTruckSpeed = 4.0f;
    float maxTruckSpeed = 7.0f;
    int baseSaleStackCapacity = 50;  // items the truck's load holds at the first level
    int maxSaleStackCapacity = 150;
};
