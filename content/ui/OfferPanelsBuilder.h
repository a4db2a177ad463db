#pragma once

#include "platform/math/Math.h"

class Camera;
class GameObject;
class UIManager;
class WorldSpacePowerUpOfferPanel;

// The offer screens of the game scene: the power-up offers (300 and 310, the preview of the offered
// power-up in the middle) and the skin offer (330), added to the canvas and handed to the panel manager.
// Call before the manager wakes.
class OfferPanelsBuilder {
public:
    OfferPanelsBuilder() = delete;

    static void AddPowerUpOfferPanels(GameObject& canvas, UIManager& ui);
    // The power-up offers' previews show what camera sees (the preview stage's camera).
    static void ShowPreviewIn(UIManager& ui, Camera& camera);
    static void AddSkinOfferPanel(GameObject& canvas, UIManager& ui);
    // A power-up offer standing in the world over a pad: a child of parent at localPosition, hidden
    // until its pad shows it.
    static WorldSpacePowerUpOfferPanel& WorldSpacePowerUpOffer(GameObject& parent, Vector3 localPosition);
};
