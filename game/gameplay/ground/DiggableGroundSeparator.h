#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/tween/Tween.h"

// The border around a dig area; it fades out while the player digs inside.
// The colour stands for the border material's colour; the renderer reads it from here.
class DiggableGroundSeparator final : public Behaviour {
public:
    static constexpr float visibleAlpha = 1.0f;
    static constexpr float hiddenAlpha = 0.2f;

    float visibilityChangeDuration = 0.3f;  // seconds
    Color separatorColor;                   // the material colour; only its alpha is faded

    // Replaces any running fade with one towards visible or hidden.
    void ChangeVisibility(bool isVisible);

protected:
    void OnDestroy() override { visibilityChangerTween.Kill(); }

private:
    Tween visibilityChangerTween;
};
