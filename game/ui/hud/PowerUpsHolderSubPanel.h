#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

class PowerUp;
class PowerUpInfoHolder;
class Transform;

// The HUD's list of running power-ups, one row each (none for a one-shot). It listens from its first
// enable for the rest of its life, also while the HUD is hidden under an offer or a building panel, and
// at that first enable lists the power-ups already running (those restored before the HUD first showed).
class PowerUpsHolderSubPanel : public Behaviour {
public:
    Ref<Transform> powerUpInfosHolder;    // parent of the rows; this object without one
    Template powerUpInfoHolderTemplate;   // a row: its root carries the PowerUpInfoHolder
    // The rows stand one under the other, this far apart, the first where the template puts it (a
    // stacking layout); 0 leaves every row where the template puts it.
    float rowSpacing = 0.0f;

    const std::vector<Ref<PowerUpInfoHolder>>& PowerUpInfoHolders() const { return _powerUpInfoHolders; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnPowerUpActivated(PowerUp& powerUp);
    void OnPowerUpExpired(PowerUp& powerUp);
    void LayOutRows();

    std::vector<Ref<PowerUpInfoHolder>> _powerUpInfoHolders;
    bool _listening = false;
};
