#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class GameObject;

// The two labels of the sales building's upgrade pad: the normal one, and the one shown while the
// truck is away and the pad is closed.
class SalesBuildingUpgradeAreaUIHolderController : public Behaviour {
public:
    Ref<GameObject> upgradeText;
    Ref<GameObject> waitForTruckText;

    void SetUpgradeTextActive(bool active);
    void SetWaitForTruckTextActive(bool active);

protected:
    void Awake() override;
};
