#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/tween/Tween.h"

class DiggableGround;

// Watches every dig from the third level on: a shovel that is too weak for a ground draws a hint on the
// game panel, at most once per warningGap, and once per dig area and level the DigPower offer follows
// after waitingDurationForPowerUpOffer seconds of real time, unless a level transition starts first.
// In a developer build the key A opens the offer at once. Main thread only.
class DiggableGroundDigPowerWarningController final : public Behaviour {
public:
    static constexpr int firstWarningLevel = 3;
    static constexpr const char* warningText = "YOU CAN UPGRADE YOUR DIG POWER TO DIG EASILY!";

    float warningGap = 5.0f;        // seconds between two warnings at least
    float warningThreshold = 3.0f;  // a dig power at most this much above the hardness is warned about
    float waitingDurationForPowerUpOffer = 1.0f;  // real seconds from a warning to its offer

    bool CanShowWarning() const { return _canShowWarning; }
    bool IsWaitingForDigPowerOffer() const { return _isWaitingForDigPowerOffer; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnDigStarted(DiggableGround& ground, float digPower);
    void OfferDigPowerAfterWarning(int digAreaId);
    void CancelPendingOffer();
    static void ShowDigPowerOffer();
    static int LevelCounter();
    static bool IsAnyTutorialActive();

    float _timer = 0.0f;
    bool _canShowWarning = false;
    Tween _powerUpOfferWaitTween;
    bool _isWaitingForDigPowerOffer = false;
};
