#pragma once
#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/tween/Tweens.h"

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of interface properties, on top of Tweens::To. Each is tied to the component it drives: it ends
// silently when that component is destroyed, and Tweens::KillAll(component) ends it. Options chain on the
// returned handle as usual.
class UiTweens {
public:
    UiTweens() = delete;

    static Tween AnchorPos(RectTransform& rect, Vector2 to, float duration);
    static Tween SizeDelta(RectTransform& rect, Vector2 to, float duration);
    static Tween ColorTo(Graphic& graphic, Color to, float duration);
    static Tween Fade(Graphic& graphic, float alpha, float duration);  // the colour's alpha alone
    static Tween Fade(CanvasGroup& group, float alpha, float duration);
    static Tween FillAmount(Image& image, float to, float duration);
    // Tweens::PunchScale on the element's Transform (tied to that Transform).
    static Tween PunchScale(RectTransform& rect, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
};
