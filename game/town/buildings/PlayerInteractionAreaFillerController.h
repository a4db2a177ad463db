#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

class PlayerCharacter;
class PlayerInteractionArea;
class Transform;

// The fill gauge of a pad: it fills while the player stays in the pad's area and reports once full.
// Every entry restarts it from empty; leaving early empties it and reports nothing.
class PlayerInteractionAreaFillerController : public Behaviour {
public:
    Ref<PlayerInteractionArea> upgradeArea;  // the area it watches
    Ref<Transform> fillerHolder;             // local y scale is the fill fraction, x and z stay 1
    float fillDuration = 1.0f;               // seconds from empty to full

    std::function<void()> FillCompleted;  // set by the pad's owner; called once the gauge is full

protected:
    void Awake() override;      // the gauge starts empty
    void OnEnable() override;   // subscribes to the area's enter and exit
    void OnDisable() override;  // unsubscribes; a fill under way is dropped with the gauge emptied

private:
    void OnPlayerEnteredArea(PlayerCharacter& player);
    void OnPlayerExitedArea(PlayerCharacter& player);
    void ResetGauge();

    Tween _fillTween;
    Ref<PlayerInteractionArea> _subscribedArea;  // the area the handlers were added to
};
