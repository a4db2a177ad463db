/*
 * Turns power-up events into rows of a list. Activation refreshes the row that already holds the
 * power-up or makes a new one, and expiry destroys the row; both paths lay the rows out again when
 * the list changes. Rows are matched by the address of the power-up they hold.
 */
#include "game/ui/hud/PowerUpsHolderSubPanel.h"

#include <algorithm>
#include <string>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/gameplay/powerups/PowerUp.h"
#include "game/gameplay/powerups/PowerUpsController.h"
#include "game/ui/hud/PowerUpInfoHolder.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"

void PowerUpsHolderSubPanel::OnEnable() {
    // Enabling again must not add the listeners twice or list the running power-ups again. Nothing
    // is removed on disable, so the flag stays set until OnDestroy.
    if (_listening) return;
    _listening = true;
    EventManager::Get<PowerUpActivated>().AddListener(this, &PowerUpsHolderSubPanel::OnPowerUpActivated);
    EventManager::Get<PowerUpExpired>().AddListener(this, &PowerUpsHolderSubPanel::OnPowerUpExpired);
    if (const PowerUpsController* controller = PowerUpsController::Instance.Get()) {
        // A copy, so the loop does not depend on the controller's list staying unchanged while
        // rows are made.
        const std::vector<Ref<PowerUp>> running = controller->activePowerUps;
        for (const Ref<PowerUp>& powerUp : running) {
            if (powerUp) OnPowerUpActivated(*powerUp);
        }
    }
}

void PowerUpsHolderSubPanel::OnDestroy() {
    if (!_listening) return;
    EventManager::Get<PowerUpActivated>().RemoveListener(this, &PowerUpsHolderSubPanel::OnPowerUpActivated);
    EventManager::Get<PowerUpExpired>().RemoveListener(this, &PowerUpsHolderSubPanel::OnPowerUpExpired);
    _listening = false;
}

void PowerUpsHolderSubPanel::OnPowerUpActivated(PowerUp& powerUp) {
    if (powerUp.ExpireDuration() <= 0.0f) return;
    // Drops rows destroyed elsewhere, which also lets the loop below use each reference without a
    // test.
    std::erase_if(_powerUpInfoHolders, [](const Ref<PowerUpInfoHolder>& row) { return !row; });
    for (const Ref<PowerUpInfoHolder>& row : _powerUpInfoHolders) {
        if (row->HoldedPowerUp() == &powerUp) {
            // A power-up activated again keeps its row and its place in the list; only the content
            // and the slide start over.
            row->Initialize(powerUp);
            return;
        }
    }
    Transform& parent = powerUpInfosHolder ? *powerUpInfosHolder : transform();
    GameObject& object = Instantiate(powerUpInfoHolderTemplate, parent);
    PowerUpInfoHolder* row = object.GetComponent<PowerUpInfoHolder>();
    if (!row) {
        Log::Warning("PowerUpsHolderSubPanel '" + name() + "': the row template '" + powerUpInfoHolderTemplate.name +
                     "' has no PowerUpInfoHolder; no row shown");
        Destroy(object);
        return;
    }
    row->Initialize(powerUp);
    _powerUpInfoHolders.emplace_back(*row);
    LayOutRows();
}

void PowerUpsHolderSubPanel::LayOutRows() {
    if (rowSpacing == 0.0f) return;
    float y = 0.0f;
    for (const Ref<PowerUpInfoHolder>& row : _powerUpInfoHolders) {
        if (!row) continue;
        // Only y is written, so x stays as the template or layout set it. With a spacing of 40 the
        // rows stand at 0, -40 and -80; when the second expires, the third moves up to -40.
        if (RectTransform* rect = row->GetComponent<RectTransform>()) rect->anchoredPosition.y = y;
        y -= rowSpacing;
    }
}

void PowerUpsHolderSubPanel::OnPowerUpExpired(PowerUp& powerUp) {
    for (auto it = _powerUpInfoHolders.begin(); it != _powerUpInfoHolders.end(); ++it) {
        if (*it && (*it)->HoldedPowerUp() == &powerUp) {
            Destroy((*it)->gameObject());
            // Erasing invalidates the iterator, so the method must leave the loop right after.
            _powerUpInfoHolders.erase(it);
            LayOutRows();
            return;
        }
    }
}
