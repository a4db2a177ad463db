#pragma once
#include <vector>

#include "game/gameplay/powerups/PowerUpID.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

class GameObject;
class PowerUpRenderItem;

// The power-up preview: a small stage whose camera shows the offered power-up's model into the offer
// panels. The camera is on only while an offer is open; each offer shows only its own model.
class PowerUpItemRenderController : public Behaviour {
public:
    Ref<GameObject> renderCamera;  // the preview camera's object

    const std::vector<Ref<PowerUpRenderItem>>& RenderItems() const { return _renderItems; }
    // The model shown now, or nullptr.
    PowerUpRenderItem* ShownItem() const;

protected:
    void Awake() override;      // camera off; collects the models (inactive ones too) and hides them
    void OnEnable() override;   // listens to the offers opening and closing
    void OnDisable() override;

private:
    void OnPowerUpOfferPanelOpened(PowerUpID powerUpID);
    void OnPowerUpOfferPanelClosed();

    std::vector<Ref<PowerUpRenderItem>> _renderItems;
};
