#pragma once
#include "game/gameplay/stack/CollectableStack.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

class CanvasGroup;

// The "full" badge of a stack: shown while the stack has no capacity left, hidden otherwise, with a pulse
// once it has faded in when animateIndicator is set. A change during a fade turns the fade round. Needs a
// group; follows the stack while enabled.
class CollectableStackMaxIndicator : public Behaviour {
public:
    Ref<CollectableStack> collectableStack;
    Ref<CanvasGroup> canvasGroup;  // may be absent: then it shows nothing
    bool animateIndicator = false;

    // Owners call this after loading the stack or changing its capacity.
    void UpdateIndicator();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStackAmountChanged(int count);
    void Refresh();
    void Pulse();

    Ref<CollectableStack> _subscribedStack;
    Tween _fadeTween;
    float _fadeTarget = -1.0f;  // the alpha _fadeTween is heading to
    Sequence _scaleUpDownSequence;
};
