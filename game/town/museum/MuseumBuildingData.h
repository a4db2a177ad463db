#pragma once

// Tuning of the museum (authored, held by GameDataManager). Each base/limit pair spans the levels of its
// upgrade.
struct MuseumBuildingData {
    float baseCustomerViewDuration = 5.0f;  // seconds
    float minCustomerViewDuration = 2.0f;   // seconds
    int baseEntranceQueueCapacity = 3;
    int maxEntranceQueueCapacity = 10;
    int baseExitQueueCapacity = 3;  // cash-desk queue
    int maxExitQueueCapacity = 6;
    int baseTicketPrice = 2;
    int maxTicketPrice = 15;
    float baseCustomerMoveSpeed = 3.0f;
    float maxCustomerMoveSpeed = 6.0f;
    int cashierPrice = 1000;
    int ticketPriceThresholdForMoneyCalculator = 12;  // from this ticket price on, payments are split
};
