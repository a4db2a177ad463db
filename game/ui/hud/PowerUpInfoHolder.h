#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

class Image;
class PowerUp;
class RectTransform;
class Text;

// One row of the HUD's power-up list: the power-up's icon and its remaining time as "mm:ss", slid in
// from the left whenever it is initialised. Made from the row template by PowerUpsHolderSubPanel.
class PowerUpInfoHolder : public Behaviour {
public:
    static constexpr float slideSeconds = 1.0f;

    Ref<Image> powerUpIconImage;
    Ref<Text> remainingDurationText;
    Ref<RectTransform> powerUpInfoHolderItemsRect;  // the row's sliding content

    PowerUp* HoldedPowerUp() const { return _holdedPowerUp.Get(); }
    // Holds the power-up; with its tuning found: its icon, its remaining time and a new slide-in.
    void Initialize(PowerUp& powerUp);

protected:
    void LateUpdate() override;  // the remaining time, until it reaches 0
    void OnDestroy() override;

private:
    Ref<PowerUp> _holdedPowerUp;
    Tween _moveTween;
};
