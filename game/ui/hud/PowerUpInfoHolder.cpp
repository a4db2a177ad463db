/*
 * Fills one row for a power-up and keeps its time text current. Initialize may run again on the
 * same row, which refreshes it and restarts the slide; LateUpdate then rewrites the time each
 * frame.
 */
#include "game/ui/hud/PowerUpInfoHolder.h"

#include "game/framework/data/PowerUpsDataManager.h"
#include "game/framework/util/Utility.h"
#include "game/gameplay/powerups/PowerUp.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

void PowerUpInfoHolder::Initialize(PowerUp& powerUp) {
    // Stored before the tuning lookup, so the row can still be found by its power-up and
    // LateUpdate still shows the time when there is no tuning.
    _holdedPowerUp = powerUp;
    const PowerUpsDataManager* data = PowerUpsDataManager::Instance.Get();
    const PowerUpData* tuning = data ? data->GetPowerUpDataByPowerUpID(powerUp.powerUpID) : nullptr;
    if (!tuning) return;
    if (Image* icon = powerUpIconImage.Get()) icon->sprite = tuning->icon;
    if (Text* text = remainingDurationText.Get())
        text->text = Utility::ConvertSecondsToMinSecString(powerUp.RemainingDuration());
    if (RectTransform* items = powerUpInfoHolderItemsRect.Get()) {
        _moveTween.Kill();
        const Rect size = items->rect();
        // Starts one full width to the left: content 300 wide and 80 high slides from (-300, 80)
        // to (0, 80).
        items->anchoredPosition = Vector2(-size.width, size.height);
        _moveTween = UiTweens::AnchorPos(*items, Vector2(0.0f, size.height), slideSeconds).SetEase(Ease::InOutSine);
    }
}

void PowerUpInfoHolder::LateUpdate() {
    const PowerUp* powerUp = _holdedPowerUp.Get();
    // At 0 the last written text stays until the row is removed.
    if (!powerUp || powerUp->RemainingDuration() <= 0.0f) return;
    if (Text* text = remainingDurationText.Get())
        text->text = Utility::ConvertSecondsToMinSecString(powerUp->RemainingDuration());
}

void PowerUpInfoHolder::OnDestroy() {
    _moveTween.Kill();
}
