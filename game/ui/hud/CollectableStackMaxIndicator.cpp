/*
 * Fades a badge in when a stack runs out of capacity and out when there is room again. Stack
 * events and UpdateIndicator lead to Refresh, which compares the wanted alpha with the fade under
 * way and replaces that fade only if its goal differs. A completed fade-in hands over to Pulse.
 */
#include "game/ui/hud/CollectableStackMaxIndicator.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace {
constexpr float fadeDuration = 0.25f;
}

void CollectableStackMaxIndicator::OnEnable() {
    _subscribedStack = collectableStack;
    if (CollectableStack* stack = _subscribedStack.Get())
        stack->StackAmountChanged.Add(
            Delegate<void(int)>(this, &CollectableStackMaxIndicator::OnStackAmountChanged));
}

void CollectableStackMaxIndicator::OnDisable() {
    if (CollectableStack* stack = _subscribedStack.Get())
        stack->StackAmountChanged.RemoveLast(
            Delegate<void(int)>(this, &CollectableStackMaxIndicator::OnStackAmountChanged));
    _subscribedStack.Reset();
}

void CollectableStackMaxIndicator::UpdateIndicator() {
    Refresh();
}

void CollectableStackMaxIndicator::OnStackAmountChanged(int) {
    Refresh();
}

void CollectableStackMaxIndicator::Refresh() {
    const CollectableStack* stack = collectableStack.Get();
    CanvasGroup* group = canvasGroup.Get();
    if (!stack || !group) return;
    // Aim at the state the stack needs, not at the current alpha: a fade caught halfway is turned round.
    const bool full = !stack->HasCapacity();
    const float target = full ? 1.0f : 0.0f;
    // Further events with the same outcome stop here, so a badge that is already full neither
    // fades nor pulses again.
    if (_fadeTween.IsActive() ? _fadeTarget == target : group->alpha == target) return;
    _fadeTween.Kill();
    _fadeTarget = target;
    _fadeTween = UiTweens::Fade(*group, target, fadeDuration);
    if (full) {
        // The callback runs later, so it holds a Ref and looks the component up again instead of
        // trusting this.
        const Ref<CollectableStackMaxIndicator> self(this);
        _fadeTween.OnComplete([self] {
            if (CollectableStackMaxIndicator* indicator = self.Get()) indicator->Pulse();
        });
    }
}

void CollectableStackMaxIndicator::Pulse() {
    CanvasGroup* group = canvasGroup.Get();
    if (!animateIndicator || !group) return;
    // The earlier pulse is finished first, so that two sequences never drive the same scale. One
    // pulse takes 0.75 seconds: 0.5 up to 1.2 and 0.25 back to 1.
    _scaleUpDownSequence.Complete();
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::Scale(group->transform(), 1.2f, 0.5f));
    sequence.Append(Tweens::Scale(group->transform(), 1.0f, 0.25f));
    _scaleUpDownSequence = sequence;
}
