/*
 * Times the player's stay on a pad with a single tween and opens or closes a power-up offer.
 * Entering starts the tween, its completion calls OpenOffer, and leaving the pad or disabling it
 * kills the tween and calls CloseOffer. _fillTween is the only handle on a pending opening, so
 * killing it is enough to cancel.
 */
#include "game/gameplay/powerups/PowerUpPanelActivator.h"

#include "game/gameplay/player/PlayerCharacter.h"
#include "game/town/buildings/PlayerInteractionArea.h"
#include "game/ui/offers/PowerUpOfferPanel.h"
#include "game/ui/offers/WorldSpacePowerUpOfferPanel.h"
#include "game/ui/panels/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

namespace {
using PlayerHandler = Delegate<void(PlayerCharacter&)>;
}

bool PowerUpPanelActivator::IsFilling() const {
    return _fillTween.IsActive();
}

void PowerUpPanelActivator::OnEnable() {
    if (PlayerInteractionArea* area = playerInteractionArea.Get()) {
        // Kept so that OnDisable removes the handlers from the area that got them, even if the
        // public field has been changed since.
        _subscribedArea = area;
        area->PlayerEnteredArea.Add(PlayerHandler(this, &PowerUpPanelActivator::OnPlayerEnteredArea));
        area->PlayerExitedArea.Add(PlayerHandler(this, &PowerUpPanelActivator::OnPlayerExitedArea));
    }
    ResetFill();
}

void PowerUpPanelActivator::OnDisable() {
    if (PlayerInteractionArea* area = _subscribedArea.Get()) {
        area->PlayerEnteredArea.RemoveLast(PlayerHandler(this, &PowerUpPanelActivator::OnPlayerEnteredArea));
        area->PlayerExitedArea.RemoveLast(PlayerHandler(this, &PowerUpPanelActivator::OnPlayerExitedArea));
    }
    _subscribedArea = nullptr;
    // Killed before the offer is closed, so a pending tween cannot open one on a disabled pad.
    _fillTween.Kill();
    CloseOffer();
}

void PowerUpPanelActivator::OnDestroy() {
    _fillTween.Kill();
}

void PowerUpPanelActivator::ResetFill() {
    _fillTween.Kill();
    if (Image* image = fillerImage.Get()) image->fillAmount = 0.0f;
}

void PowerUpPanelActivator::OnPlayerEnteredArea(PlayerCharacter&) {
    ResetFill();
    // The callback holds a Ref and tests it, so a tween that outlives the pad does nothing.
    const Ref<PowerUpPanelActivator> self(this);
    auto open = [self] {
        if (self) self->OpenOffer();
    };
    if (Image* image = fillerImage.Get()) {
        _fillTween = UiTweens::FillAmount(*image, 1.0f, waitingDurationForPanelActivation).SetEase(Ease::Linear);
        _fillTween.OnComplete(open);
    } else {
        // Without a ring image a plain delayed call keeps the same wait, 1.5 s by default.
        _fillTween = Tweens::DelayedCall(waitingDurationForPanelActivation, open);
    }
}

void PowerUpPanelActivator::OnPlayerExitedArea(PlayerCharacter&) {
    ResetFill();
    CloseOffer();
}

void PowerUpPanelActivator::OpenOffer() {
    // Lets go of the finished tween, so IsFilling() is false once the offer is opening.
    _fillTween = Tween();
    if (WorldSpacePowerUpOfferPanel* world = worldSpacePowerUpOfferPanel.Get()) {
        // The offer is set before the panel is activated, so it never appears with an earlier
        // power-up's content.
        world->SetPowerUp(powerUpID, offerType);
        world->gameObject().SetActive(true);
        _open = true;
        return;
    }
    UIManager* ui = UIManager::Instance.Get();
    if (ui && (offerPanelType == Panel::Type::SmallPowerUpOfferPanel ||
               offerPanelType == Panel::Type::PowerUpOfferPanel)) {
        PowerUpOfferPanel* panel = offerPanelType == Panel::Type::SmallPowerUpOfferPanel
                                       ? ui->smallPowerUpOfferPanel.Get()
                                       : ui->powerUpOfferPanel.Get();
        if (panel) panel->SetOfferedPowerUp(powerUpID, offerType);
        ui->ShowPanel(offerPanelType, false, false);
        _open = true;
        return;
    }
    // Reached when there is neither a world panel nor a UIManager with a suitable panel type; the
    // pad then takes itself out of the scene.
    gameObject().SetActive(false);
}

void PowerUpPanelActivator::CloseOffer() {
    _open = false;
    if (WorldSpacePowerUpOfferPanel* world = worldSpacePowerUpOfferPanel.Get()) {
        world->gameObject().SetActive(false);
        // A pad with a world panel never touches the screen panels.
        return;
    }
    UIManager* ui = UIManager::Instance.Get();
    if (!ui) return;
    // Only this pad's own offer is closed: a pad hidden while another screen is up leaves it alone.
    const Panel* last = ui->LastSelectedPanel();
    // Also covers leaving before the ring is full, when nothing was opened. A pad offering
    // SmallPowerUpOfferPanel does nothing here if PowerUpOfferPanel was selected last; going back
    // then would close a screen it did not open.
    if (!last || last->panelType == Panel::Type::Game || last->panelType != offerPanelType) return;
    ui->ReturnToPreviousPanel();
}
