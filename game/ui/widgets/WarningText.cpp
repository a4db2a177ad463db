/*
 * Drives a pop-up message with one tween sequence, guarded by _isActive from the show until it
 * ends. With auto-hide the sequence's completion clears the flag; otherwise the message stays up
 * until HideWarningText.
 */
#include "game/ui/widgets/WarningText.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

void WarningText::Start() {
    transform().SetLocalScale(Vector3(0.0f));
    // Kept because the fade changes the background's alpha; OnShowCompleted puts this colour back.
    if (const Image* background = bgImage.Get()) _bgImageInitialColor = background->color;
}

void WarningText::SetWarningText(const std::string& text) {
    if (Text* shown = warningText.Get()) shown->text = text;
}

void WarningText::ShowWarningText(float fadeDuration) {
    if (_isActive) return;
    _isActive = true;
    _warningTextShowSequence.Kill();
    Text* text = warningText.Get();
    // An earlier fade may have left the text transparent.
    if (text) text->color = text->color.WithAlpha(1.0f);
    transform().SetLocalScale(Vector3(0.0f));

    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::Scale(transform(), 1.0f, popOutDuration).SetEase(popOutEase));
    if (autoHideActive) {
        // With the default settings, -1 gives a fade of 1.5 seconds, while 0 is kept as an instant
        // fade.
        const float fade = fadeDuration < 0.0f ? fadeOutDuration : fadeDuration;
        sequence.AppendInterval(waitingDurationBeforeFadeOut);
        // Without a text an interval of the same length takes the fade's place, so the
        // background's Join below still starts after the wait and not alongside it.
        if (text)
            sequence.Append(UiTweens::Fade(*text, 0.0f, fade).SetEase(fadeOutEase));
        else
            sequence.AppendInterval(fade);
        if (Image* background = bgImage.Get()) {
            sequence.Join(UiTweens::Fade(*background, 0.0f, fade).SetEase(fadeOutEase));
        }
    }
    // The widget may be destroyed while the sequence runs, so the callback holds a Ref.
    const Ref<WarningText> self(this);
    sequence.OnComplete([self] {
        if (WarningText* widget = self.Get()) widget->OnShowCompleted();
    });
    _warningTextShowSequence = sequence;
}

void WarningText::OnShowCompleted() {
    if (autoHideActive) {
        transform().SetLocalScale(Vector3(0.0f));
        if (Image* background = bgImage.Get()) background->color = _bgImageInitialColor;
        _isActive = false;
        return;
    }
    // _isActive stays set from here on, so further shows are dropped until HideWarningText.
    if (!animateAfterPopOut) return;
    _animationTweenAfterPopOut.Kill();
    _animationTweenAfterPopOut =
        Tweens::Scale(transform(), 1.1f, 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void WarningText::HideWarningText() {
    if (!_isActive) return;
    _warningTextShowSequence.Kill();
    // The pulse loops without end, so it has to be killed before the scale is set to 0.
    _animationTweenAfterPopOut.Kill();
    transform().SetLocalScale(Vector3(0.0f));
    _isActive = false;
}
