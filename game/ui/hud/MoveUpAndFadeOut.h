#pragma once
#include <functional>

#include "game/ui/hud/FloatingTextAnim.h"
#include "platform/tween/Sequence.h"

// Rises 2 units in world y while the text fades out; a new Animate replaces the running one.
class MoveUpAndFadeOut : public FloatingTextAnim {
public:
    float animDuration = 0.5f;  // seconds

    void Animate(Text& text, std::function<void()> onComplete) override;

private:
    Sequence _animSequence;
};
