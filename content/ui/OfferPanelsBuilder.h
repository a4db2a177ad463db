#pragma once

class Camera;
class GameObject;
class SkinOfferPanel;
class UIManager;

// The offer screens of the game scene: the power-up offers (300 and 310, the preview of the offered
// power-up in the middle) and the skin offer (330), added to the canvas and handed to the panel manager.
// Call before the manager wakes.
class OfferPanelsBuilder {
public:
    OfferPanelsBuilder() = delete;

    static void AddSkinOfferPanel(GameObject& canvas, UIManager& ui);
};
