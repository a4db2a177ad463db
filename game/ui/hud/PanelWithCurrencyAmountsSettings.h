#pragma once
#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"

// How the counters of a panel animate. Durations in seconds, distances in interface units.
struct PanelWithCurrencyAmountsSettings {
    float textScaleIncreaseAmount = 1.1f;                         // text scale at the top of the pulse
    float textAnimDurationScaleUp = 0.3f;                         // pulse up and tint in
    float textAnimDurationScaleDown = 0.15f;                      // pulse down and tint out
    Color textIncreaseColor = Color(0.0f, 1.0f, 0.0f, 1.0f);      // tint when the amount grows
    Color textDecreaseColor = Color(1.0f, 0.0f, 0.0f, 1.0f);      // tint when it falls
    float countDuration = 1.0f;                                   // count-up of the Counter animation
    float imageScaleIncreaseAmount = 1.1f;                        // icon scale at the top of its pulse
    float imageAnimationDuration = 0.3f;                          // icon pulse up, and again down
    float waitingDurationBeforeAmountChangeOnNormalAnim = 0.25f;  // pause after the new amount (Normal)
    int flyingCurrencyAmountToBeCreated = 15;                     // icons per burst
    float randomPositionRadius = 250.0f;                          // scatter radius of a burst
    float randomPositionMoveDuration = 0.7f;                      // scatter move
    Vector2 randomPositionMoveDelayRange{0.01f, 0.15f};           // random delay before each scatter
    float currencyImagePositionMoveDuration = 0.6f;               // flight to the counter
    Vector2 currencyImagePositionMoveDelayRange{0.01f, 0.15f};    // random delay before each flight
    float flyingCurrencyImageReachScale = 1.0f;                   // icon scale on arrival
    Ease movingEase = Ease::InOutSine;                            // scatter and flight
};
