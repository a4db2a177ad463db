#pragma once
#include "platform/engine/Behaviour.h"

class Collider;

// The trigger at the museum's way out: a visitor that walks into it is gone.
class CustomerDespawner final : public Behaviour {
protected:
    void OnTriggerEnter(Collider& other) override;
};
