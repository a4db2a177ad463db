/*
 * Loops a yoyo fade on the target's image; Reset writes back the starting colour.
 */
#include "game/ui/widgets/ContinuousFadeInOutAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

void ContinuousFadeInOutAnimation::StartAnimation(Transform& on) {
    target = &on;
    Image* image = on.GetComponent<Image>();
    _targetImage = image;
    if (!image) return;
    // TweenController resets before it starts, so a restart does not capture a half-faded colour.
    _initialColor = image->color;
    sequence = UiTweens::Fade(*image, 0.0f, duration).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void ContinuousFadeInOutAnimation::Reset() {
    if (!target) return;
    if (Image* image = _targetImage.Get()) image->color = _initialColor;
}
