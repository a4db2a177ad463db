#pragma once
#include "game/gameplay/powerups/PowerUpID.h"
#include "platform/engine/Behaviour.h"

// A running timed boost on its own object. Carried by PowerUpActivated and PowerUpExpired.
class PowerUp : public Behaviour {
public:
    PowerUpID powerUpID{};        // set per object template
    float expireDuration = 0.0f;  // seconds of total lifetime
};
