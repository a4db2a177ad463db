#pragma once
#include "game/flow/gates/GateLockController.h"
#include "game/framework/pool/PoolTypes.h"

class Text;

// A gate lock opened with gate keys: the player standing in its area gives every key held, up to what is
// still needed, at once; the keys fly in 0.25 s apart and the landing of the last one in the air, once
// all needed keys are given, opens it.
// Keeps "isUnlocked" and "currentGateKeyAmount".
class GateKeyLockController : public GateLockController {
public:
    static constexpr float keyInterval = 0.25f;

    int unlockGateKeyAmount = 1;
    Pools::Types gateKeyPoolType = Pools::Types::GateKey;
    Ref<Text> amountOfGateKeyLeftForUnlockText;  // "{0}/{1}": given and needed; may be absent
    Ref<Transform> gateKeySendPoint;

    int CurrentGateKeyAmount() const { return _currentGateKeyAmount; }
    void SetAmountOfGateKeyForUnlockText();

protected:
    void Start() override;
    void Update() override;
    std::string_view PaidKey() const override { return "currentGateKeyAmount"; }
    int PaidAmount() const override { return _currentGateKeyAmount; }
    bool RestorePaid(int paid) override;

private:
    void CreateAndAnimateGateKey(int amount);
    void OnGateKeyLanded();

    int _currentGateKeyAmount = 0;
    int _keysInFlight = 0;
    bool _canSendGateKey = true;
};
