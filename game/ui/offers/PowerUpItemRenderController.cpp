/*
 * Shows the model of the offered power-up and switches the preview camera with the offers. Awake
 * collects the child items once; after that the opened and closed events, listened to while this
 * component is enabled, drive the models and the camera. The offer panels raise those events and
 * need no reference to this object.
 */
#include "game/ui/offers/PowerUpItemRenderController.h"

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/ui/offers/PowerUpRenderItem.h"
#include "platform/engine/GameObject.h"

// Reads the models' own active flags and not the camera's, so it still returns the last model
// after the offer has closed.
PowerUpRenderItem* PowerUpItemRenderController::ShownItem() const {
    for (const Ref<PowerUpRenderItem>& item : _renderItems) {
        if (item && item->gameObject().activeSelf()) return item.Get();
    }
    return nullptr;
}

void PowerUpItemRenderController::Awake() {
    if (GameObject* camera = renderCamera.Get()) camera->SetActive(false);
    for (PowerUpRenderItem* item : gameObject().GetComponentsInChildren<PowerUpRenderItem>(true)) {
        _renderItems.emplace_back(*item);
        item->gameObject().SetActive(false);
    }
}

void PowerUpItemRenderController::OnEnable() {
    EventManager::Get<PowerUpOfferPanelOpened>().AddListener(
        this, &PowerUpItemRenderController::OnPowerUpOfferPanelOpened);
    EventManager::Get<PowerUpOfferPanelClosed>().AddListener(
        this, &PowerUpItemRenderController::OnPowerUpOfferPanelClosed);
}

void PowerUpItemRenderController::OnDisable() {
    EventManager::Get<PowerUpOfferPanelOpened>().RemoveListener(
        this, &PowerUpItemRenderController::OnPowerUpOfferPanelOpened);
    EventManager::Get<PowerUpOfferPanelClosed>().RemoveListener(
        this, &PowerUpItemRenderController::OnPowerUpOfferPanelClosed);
}

void PowerUpItemRenderController::OnPowerUpOfferPanelOpened(PowerUpID powerUpID) {
    // Hiding is a pass of its own because the previous offer's model is still active after a
    // close. Should two items share an id, the first one collected is shown.
    for (const Ref<PowerUpRenderItem>& item : _renderItems) {
        if (item) item->gameObject().SetActive(false);
    }
    for (const Ref<PowerUpRenderItem>& item : _renderItems) {
        if (item && item->powerUpID == powerUpID) {
            item->gameObject().SetActive(true);
            break;
        }
    }
    if (GameObject* camera = renderCamera.Get()) camera->SetActive(true);
}

// The last model stays up, unseen with the camera off.
void PowerUpItemRenderController::OnPowerUpOfferPanelClosed() {
    if (GameObject* camera = renderCamera.Get()) camera->SetActive(false);
}
