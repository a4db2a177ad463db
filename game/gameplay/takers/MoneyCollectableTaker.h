#pragma once
#include "game/gameplay/takers/CollectableTaker.h"

// Takes the player's money; each unit flies as a pooled money item that is only a picture of the payment.
class MoneyCollectableTaker final : public CollectableTaker {
public:
    static constexpr float unitSpawnHeight = 1.0f;  // above the player's position

protected:
    void OnTake(int takeAmount, int remainingAmount) override;  // the money goes down, the HUD follows
    GameObject* GetCollectableObject() override;
    bool IsCollectableItemAvailable() const override;  // the player holds money
    int AvailableAmount() const override;              // the money held
};
