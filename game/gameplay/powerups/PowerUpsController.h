#pragma once
#include <vector>

#include "game/gameplay/powerups/PowerUpID.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class PowerUp;

// Keeps the running power-ups. For now it answers which ones run; collecting, timing and saving them
// come with the power-ups themselves.
class PowerUpsController : public Behaviour {
public:
    static Ref<PowerUpsController> Instance;  // set in Awake, cleared when that controller is destroyed

    std::vector<Ref<PowerUp>> activePowerUps;

    // False while none runs; else whether a live running power-up has that id.
    bool IsPowerUpActive(PowerUpID id) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};
