#pragma once
#include "game/gameplay/stack/CollectableStack.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

class CanvasGroup;
class Text;

// The "count/capacity" text of a stack. With a group it is shown while the stack holds items and fades
// out when it empties; a change during a fade turns the fade round, so it always ends where the stack
// needs it. Follows the stack while enabled.
class CollectableStackCapacityIndicator : public Behaviour {
public:
    Ref<CollectableStack> collectableStack;
    Ref<CanvasGroup> canvasGroup;  // may be absent: the text alone
    Ref<Text> capacityIndicatorText;

    // Owners call this after loading the stack or changing its capacity.
    void UpdateIndicator();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStackAmountChanged(int count);
    void Show(int count);

    Ref<CollectableStack> _subscribedStack;
    Tween _fadeInOutTween;
    float _fadeTarget = -1.0f;  // the alpha _fadeInOutTween is heading to
};
