#include "game/gameplay/ground/DiggableGroundSeparator.h"

#include "platform/tween/Tweens.h"

void DiggableGroundSeparator::ChangeVisibility(bool isVisible) {
    visibilityChangerTween.Kill();
    visibilityChangerTween = Tweens::ToAlpha(
        *this, [this] { return separatorColor; }, [this](Color c) { separatorColor = c; },
        isVisible ? visibleAlpha : hiddenAlpha, visibilityChangeDuration);
}
