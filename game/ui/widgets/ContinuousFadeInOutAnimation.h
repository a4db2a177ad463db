#pragma once
#include "game/ui/widgets/TweenAnimation.h"
#include "platform/math/Color.h"

class Image;

// Fades the target's image out and in again, endlessly (in-out sine). A target without an image is left
// alone.
class ContinuousFadeInOutAnimation : public TweenAnimation {
public:
    float duration = 1.0f;

    void StartAnimation(Transform& target) override;
    void Reset() override;

private:
    Ref<Image> _targetImage;
    Color _initialColor;
};
