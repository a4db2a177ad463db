#pragma once
#include "game/flow/gates/GateLockController.h"
#include "game/framework/pool/PoolTypes.h"

class Text;

// A gate lock opened with money: every frame the player stands in its area a step of money is paid,
// growing with the time held there (1, 2, 3, 5, 8), never more than is needed or held; one coin flies per
// paying frame and the first to land after the price is reached opens it. Keeps "isUnlocked" and
// "moneySpent".
class GateMoneyLockController : public GateLockController {
public:
    int unlockPrice = 100;
    Pools::Types moneyPoolType = Pools::Types::Money;
    Ref<Text> amountOfMoneyLeftForUnlockText;  // the money still needed; may be absent
    Ref<Transform> moneySpendPoint;

    int CurrentMoneySpent() const { return _currentMoneySpent; }
    // The step paid at that hold time, before it is lowered to what is needed and held.
    static int StepForHoldTime(float seconds);

protected:
    void Start() override;
    void Update() override;
    std::string_view PaidKey() const override { return "moneySpent"; }
    int PaidAmount() const override { return _currentMoneySpent; }
    bool RestorePaid(int paid) override;

private:
    void RefreshText();
    void OnCoinLanded();

    int _currentMoneySpent = 0;
    float _timer = 0.0f;
    bool _canSpendMoney = true;
};
