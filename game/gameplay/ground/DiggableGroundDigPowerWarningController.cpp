/*
 * Turns dig events into a hint and, after a delay, a power-up offer. Update runs a timer that arms
 * _canShowWarning; the next DigStarted with too little spare power uses it up, shows the text and
 * may schedule a delayed call. That call opens the offer panel unless a tutorial is active.
 * _isWaitingForDigPowerOffer spans the wait so that no second offer is scheduled, and it is
 * cleared when the call runs or a level transition cancels it.
 */
#include "game/gameplay/ground/DiggableGroundDigPowerWarningController.h"

#include "game/flow/DigForTreasureLevel.h"
#include "game/flow/LevelManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/framework/save/SaveManager.h"
#include "game/gameplay/ground/DigArea.h"
#include "game/gameplay/ground/DiggableGround.h"
#include "game/ui/hud/GamePanel.h"
#include "game/ui/offers/PowerUpOfferPanel.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/tutorials/TutorialManager.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"

void DiggableGroundDigPowerWarningController::OnEnable() {
    _timer = warningGap - 1.0f;  // the first warning may come a second after enabling
    EventManager::Get<DigStarted>().AddListener(this, &DiggableGroundDigPowerWarningController::OnDigStarted);
    EventManager::Get<LevelTransitionStarted>().AddListener(
        this, &DiggableGroundDigPowerWarningController::CancelPendingOffer);
}

void DiggableGroundDigPowerWarningController::OnDisable() {
    EventManager::Get<DigStarted>().RemoveListener(this,
                                                   &DiggableGroundDigPowerWarningController::OnDigStarted);
    EventManager::Get<LevelTransitionStarted>().RemoveListener(
        this, &DiggableGroundDigPowerWarningController::CancelPendingOffer);
}

// An offer drawn by the old level's ground never opens over the next level.
void DiggableGroundDigPowerWarningController::CancelPendingOffer() {
    // The flag must fall together with the tween: left set, it would make OnDigStarted stop before
    // scheduling an offer in the next level.
    _powerUpOfferWaitTween.Kill();
    _powerUpOfferWaitTween = Tween();
    _isWaitingForDigPowerOffer = false;
}

void DiggableGroundDigPowerWarningController::OnDestroy() {
    _powerUpOfferWaitTween.Kill();
}

void DiggableGroundDigPowerWarningController::Update() {
#ifdef DIGSITE_DEVELOPER_BUILD
    if (Input::GetKeyDown(KeyCode::A)) ShowDigPowerOffer();  // developer shortcut, no bookkeeping
#endif
    // The timer stands still while a warning is armed and before the first warning level, so the
    // gap is counted from the dig that used the last warning, not from the moment it was armed.
    if (_canShowWarning || LevelCounter() < firstWarningLevel) return;
    _timer += Time::deltaTime();
    if (_timer >= warningGap) {
        _timer = 0.0f;
        _canShowWarning = true;
    }
}

void DiggableGroundDigPowerWarningController::OnDigStarted(DiggableGround& ground, float digPower) {
    if (!_canShowWarning || LevelCounter() < firstWarningLevel) return;
    const float hardness = static_cast<float>(ground.GroundHardness());
    // With a hardness of 10 and the threshold of 3, a power of 13 still warns, since 3 is not
    // above 3, while 13.5 returns here. A power below the hardness warns whatever the threshold.
    if (digPower >= hardness && digPower - hardness > warningThreshold) return;

    // Used up before the offer checks below, so a dig that gets no offer still starts a new gap.
    _canShowWarning = false;
    Log::Info(warningText);
    if (UIManager* ui = UIManager::Instance.Get()) {
        if (GamePanel* panel = ui->gamePanel.Get()) panel->ShowNotEnoughDigPowerWarningText(warningText);
    }

    const DigForTreasureLevel* level =
        LevelManager::Instance ? LevelManager::Instance->CurrentLevel() : nullptr;
    const ::DigArea* area = ground.DigArea();
    if (!level || !area || _isWaitingForDigPowerOffer) return;
    const int digAreaId = area->AreaId();
    if (!level->CanShowDigPowerUpOffer(digAreaId)) return;

    _isWaitingForDigPowerOffer = true;
    _powerUpOfferWaitTween.Kill();
    // The delayed call holds a Ref and tests it, so it does nothing if this controller is gone
    // when the wait ends.
    const Ref<DiggableGroundDigPowerWarningController> self(this);
    _powerUpOfferWaitTween = Tweens::DelayedCall(
        waitingDurationForPowerUpOffer,
        [self, digAreaId] {
            if (self) self->OfferDigPowerAfterWarning(digAreaId);
        },
        true);
}

// A tutorial on screen wins; the offer may come again after a later warning.
void DiggableGroundDigPowerWarningController::OfferDigPowerAfterWarning(int digAreaId) {
    _isWaitingForDigPowerOffer = false;
    _powerUpOfferWaitTween = Tween();
    // Leaving before SetDigPowerUpOffered keeps this area's offer unspent.
    if (IsAnyTutorialActive()) return;
    DigForTreasureLevel* level = LevelManager::Instance ? LevelManager::Instance->CurrentLevel() : nullptr;
    if (level && level->CanShowDigPowerUpOffer(digAreaId)) level->SetDigPowerUpOffered(digAreaId);
    ShowDigPowerOffer();
}

void DiggableGroundDigPowerWarningController::ShowDigPowerOffer() {
    if (!UIManager::Instance) return;
    // The panel gets its content before it is shown.
    if (PowerUpOfferPanel* panel = UIManager::Instance->powerUpOfferPanel.Get())
        panel->SetOfferedPowerUp(PowerUpID::DigPower, SpecialOfferType::DigPower);
    UIManager::Instance->ShowPanel(Panel::Type::PowerUpOfferPanel, false, false);
}

int DiggableGroundDigPowerWarningController::LevelCounter() {
    // Without a SaveManager the counter is 0, below firstWarningLevel, so neither the timer nor
    // the warnings run.
    return SaveManager::Instance ? SaveManager::Instance->GetLevelCounter() : 0;
}

bool DiggableGroundDigPowerWarningController::IsAnyTutorialActive() {
    const TutorialManager* tutorials = TutorialManager::Instance.Get();
    return tutorials && tutorials->IsAnyTutorialActive();
}
