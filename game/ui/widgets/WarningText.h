#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

class Image;
class Text;

// A short pop-out message: it pops from scale 0 to 1, waits, then fades out and hides itself. A second
// show while a message is shown is dropped, never queued.
class WarningText : public Behaviour {
public:
    Ref<Text> warningText;
    Ref<Image> bgImage;  // may be absent; faded with the text
    Ease popOutEase = Ease::OutBounce;
    float popOutDuration = 0.5f;
    Ease fadeOutEase = Ease::InOutSine;
    float fadeOutDuration = 1.5f;
    float waitingDurationBeforeFadeOut = 0.5f;
    bool autoHideActive = true;
    bool animateAfterPopOut = false;  // without auto-hide: pulse once popped, until HideWarningText

    void SetWarningText(const std::string& text);
    // fadeDuration below 0 takes fadeOutDuration. Ignored while a message is shown.
    void ShowWarningText(float fadeDuration);
    void HideWarningText();                                 // only while shown
    void ShowWarningTextTest() { ShowWarningText(-1.0f); }  // developer hook

    bool isActive() const { return _isActive; }

protected:
    void Start() override;

private:
    void OnShowCompleted();

    bool _isActive = false;
    Tween _warningTextShowSequence;
    Tween _animationTweenAfterPopOut;
    Color _bgImageInitialColor;
};
