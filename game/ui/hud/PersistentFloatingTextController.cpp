/*
 * Keeps a running total on a text that grows with each increase, and ends itself when increases
 * stop. Awake prepares the scale step, IncreaseCurrentValue resets the timer that Update advances,
 * and End hands over to the end animation or destroys the object.
 */
#include "game/ui/hud/PersistentFloatingTextController.h"

#include <string>

#include "game/ui/hud/FloatingTextAnim.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

void PersistentFloatingTextController::Awake() {
    _isActive = true;
    // With the defaults the step is (2.0 - 0.5) / 200 = 0.0075. A maxAmount of 0 or less gives no
    // growth instead of a division by zero.
    _scaleUpValueForEachIncrease =
        maxAmount > 0 ? (maxScale - minScale) / static_cast<float>(maxAmount) : 0.0f;
    if (Text* text = targetText.Get()) text->transform().SetLocalScale(Vector3(minScale));
}

void PersistentFloatingTextController::IncreaseCurrentValue(int amount) {
    _despawnTimer = 0.0f;
    _currentValue += amount;
    Text* text = targetText.Get();
    if (!text) return;
    text->text = "+" + std::to_string(_currentValue);
    const Vector3 scale = text->transform().localScale();
    // One step per call, whatever the amount. The limit is tested before adding, so the scale can
    // pass maxScale by less than one step.
    if (scale.x < maxScale) text->transform().SetLocalScale(scale + Vector3(_scaleUpValueForEachIncrease));
}

void PersistentFloatingTextController::Update() {
    if (!_isActive) return;
    _despawnTimer += Time::deltaTime();
    if (_despawnTimer >= disappearDuration) End();
}

void PersistentFloatingTextController::End() {
    // Cleared first, so Update cannot call End again while the animation plays.
    _isActive = false;
    FloatingTextAnim* anim = endAnimation.Get();
    Text* text = targetText.Get();
    if (!anim || !text) {
        Destroy(gameObject());
        return;
    }
    // Our own object: its parent is the collector, which must live on.
    const Ref<GameObject> self(gameObject());
    anim->Animate(*text, [self] { Destroy(self); });
}
