/*
 * Fades a full-screen image by tweening its alpha between two colours captured in Awake. FadeIn
 * and FadeOut both go through Fade, which sets the start colour, stores the tween and passes on
 * the callback; OnEnable kills that stored tween.
 */
#include "game/ui/offers/LevelTransitionPanel.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

void LevelTransitionPanel::Awake() {
    // Only the alpha differs: an image coloured (0.2, 0.2, 0.2, 0.5) gives the same grey at alpha
    // 0 and alpha 1.
    if (const Image* image = fadeImage.Get()) {
        _colorZeroAlpha = image->color.WithAlpha(0.0f);
        _colorOneAlpha = image->color.WithAlpha(1.0f);
    }
}

void LevelTransitionPanel::OnEnable() {
    _fadeTween.Kill();
}

void LevelTransitionPanel::FadeIn(float duration, std::function<void()> callback) {
    Fade(_colorZeroAlpha, 1.0f, duration, std::move(callback));
}

void LevelTransitionPanel::FadeOut(float duration, std::function<void()> callback) {
    Fade(_colorOneAlpha, 0.0f, duration, std::move(callback));
}

void LevelTransitionPanel::Fade(Color from, float toAlpha, float duration, std::function<void()> callback) {
    Image* image = fadeImage.Get();
    if (!image) {
        // Without an image there is nothing to wait for; the level change must still go on.
        Log::Warning("LevelTransitionPanel '" + name() + "' has no fade image; fading without one");
        _fadeTween = Tweens::DelayedCall(duration, [callback = std::move(callback)] {
            if (callback) callback();
        });
        return;
    }
    // Set at once, so the fade covers its full range whatever alpha an earlier one left.
    image->color = from;
    _fadeTween = UiTweens::Fade(*image, toAlpha, duration).SetEase(Ease::InOutSine);
    if (callback) _fadeTween.OnComplete(std::move(callback));
}
