#pragma once
#include "game/gameplay/powerups/PowerUpID.h"
#include "platform/engine/Behaviour.h"

// One model of the power-up preview, shown while its power-up is offered.
class PowerUpRenderItem : public Behaviour {
public:
    PowerUpID powerUpID = PowerUpID::DigPower;
};
