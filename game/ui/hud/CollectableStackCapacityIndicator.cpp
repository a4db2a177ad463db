/*
 * Keeps a "count/capacity" text in step with a stack and fades its group in or out. Stack events
 * and UpdateIndicator both end in Show, which writes the text first and then decides whether a
 * fade is needed. The text and the group are independent, so either can be missing.
 */
#include "game/ui/hud/CollectableStackCapacityIndicator.h"

#include <string>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace {
constexpr float fadeDuration = 0.25f;
}

void CollectableStackCapacityIndicator::OnEnable() {
    // Remembered separately so that OnDisable unsubscribes from this very stack, even if
    // collectableStack is pointed elsewhere meanwhile.
    _subscribedStack = collectableStack;
    if (CollectableStack* stack = _subscribedStack.Get())
        stack->StackAmountChanged.Add(
            Delegate<void(int)>(this, &CollectableStackCapacityIndicator::OnStackAmountChanged));
}

void CollectableStackCapacityIndicator::OnDisable() {
    if (CollectableStack* stack = _subscribedStack.Get())
        stack->StackAmountChanged.RemoveLast(
            Delegate<void(int)>(this, &CollectableStackCapacityIndicator::OnStackAmountChanged));
    _subscribedStack.Reset();
}

void CollectableStackCapacityIndicator::UpdateIndicator() {
    if (const CollectableStack* stack = collectableStack.Get()) Show(stack->ItemCount());
}

void CollectableStackCapacityIndicator::OnStackAmountChanged(int count) {
    Show(count);
}

void CollectableStackCapacityIndicator::Show(int count) {
    const CollectableStack* stack = collectableStack.Get();
    Text* text = capacityIndicatorText.Get();
    if (stack && text) text->text = std::to_string(count) + "/" + std::to_string(stack->StackCapacity());

    CanvasGroup* group = canvasGroup.Get();
    if (!group) return;
    // Aim at the state the stack needs, not at the current alpha: a fade caught halfway is turned round.
    const float target = count > 0 ? 1.0f : 0.0f;
    // A running fade is judged by its goal, a resting group by its alpha. Going from 3 to 4 items
    // at alpha 1 therefore starts no tween.
    if (_fadeInOutTween.IsActive() ? _fadeTarget == target : group->alpha == target) return;
    _fadeInOutTween.Kill();
    _fadeTarget = target;
    _fadeInOutTween = UiTweens::Fade(*group, target, fadeDuration);
}
