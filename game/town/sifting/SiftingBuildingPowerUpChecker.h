#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class GameObject;
class PowerUp;
class SiftingBuildingTankController;
class Upgrade;
class UpgradeTarget;

// Shows the processing-speed power-up's offer pad while the tank is crowded, from the second level on:
// it appears once durationForActivation has passed with the tank holding at least
// 3 x capacity level + 12 items, and goes once durationForDeactivation has passed with 10 or fewer.
// Stays hidden while the power-up runs. Lives on the sifting building's object.
class SiftingBuildingPowerUpChecker : public Behaviour {
public:
    float durationForActivation = 30.0f;    // seconds hidden before the pad may show
    float durationForDeactivation = 10.0f;  // seconds shown before the pad may hide
    Ref<GameObject> powerUpPanelActivator;  // the pad

    static constexpr int crowdedItemsBase = 12;
    static constexpr int crowdedItemsPerCapacityLevel = 3;
    static constexpr int quietItems = 10;
    static constexpr float firstShowingEarlier = 5.0f;  // the first showing may come that much sooner

    bool CanShowActivator() const { return _canShowActivator; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    void ReadCapacityLevel();
    void OnUpgradeApplied(const Upgrade& upgrade);
    void OnPowerUpActivated(PowerUp& powerUp);
    void OnPowerUpExpired(PowerUp& powerUp);

    Ref<SiftingBuildingTankController> _tankController;
    Ref<UpgradeTarget> _upgradeTarget;
    float _timer1 = 0.0f;  // while hidden
    float _timer2 = 0.0f;  // while shown
    int _currentCapacityUpgradeLevel = 1;
    bool _canShowActivator = true;
};
