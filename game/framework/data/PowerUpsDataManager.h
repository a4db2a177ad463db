#pragma once
#include <vector>

#include "game/framework/data/PowerUpData.h"
#include "game/gameplay/powerups/PowerUpID.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

// One authored row: a power-up's description by id.
struct PowerUpIDPowerUpDataEntry {
    PowerUpID powerUpID = PowerUpID::DigPower;
    PowerUpData powerUpData;
};

// Power-up descriptions by id for the game scene. A singleton of the game scene: a second manager
// destroys its whole object.
class PowerUpsDataManager final : public Behaviour {
public:
    static Ref<PowerUpsDataManager> Instance;  // set in Awake, cleared when that manager is destroyed

    PowerUpsDataManager() = default;
    explicit PowerUpsDataManager(std::vector<PowerUpIDPowerUpDataEntry> entries)
        : powerUpIDInfoEntries(std::move(entries)) {}

    std::vector<PowerUpIDPowerUpDataEntry> powerUpIDInfoEntries;  // authored

    // The data of the first row with that id, or nullptr. Valid while the rows are left alone.
    const PowerUpData* GetPowerUpDataByPowerUpID(PowerUpID powerUpID) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};
