/*
 * Runs the upward move and the text's fade side by side as one sequence of animDuration seconds,
 * then calls onComplete if there is one.
 */
#include "game/ui/hud/MoveUpAndFadeOut.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

void MoveUpAndFadeOut::Animate(Text& text, std::function<void()> onComplete) {
    // Stops an earlier run first, so two sequences never move the same transform.
    _animSequence.Kill();
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::MoveY(transform(), 2.0f, animDuration).SetRelative().SetEase(Ease::InOutSine));
    sequence.Join(UiTweens::Fade(text, 0.0f, animDuration).SetEase(Ease::InQuart));
    if (onComplete) sequence.OnComplete(std::move(onComplete));
    _animSequence = sequence;
}
