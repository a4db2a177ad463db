#pragma once
#include <functional>

#include "game/ui/panels/Panel.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/tween/Tween.h"

class Image;

// The full-screen fade at the start of play and between levels.
class LevelTransitionPanel : public Panel {
public:
    Ref<Image> fadeImage;  // scene setting: the full-screen image

    // From transparent to opaque over duration seconds (in-out sine), then callback (may be empty). A
    // fade still running is not stopped: only showing the panel again does that.
    void FadeIn(float duration, std::function<void()> callback = {});
    // From opaque to transparent, likewise.
    void FadeOut(float duration, std::function<void()> callback = {});

protected:
    void Awake() override;     // captures the image colour with alpha 0 and 1
    void OnEnable() override;  // kills a running fade without its callback

private:
    void Fade(Color from, float toAlpha, float duration, std::function<void()> callback);

    Tween _fadeTween;
    Color _colorZeroAlpha = Color::Clear();
    Color _colorOneAlpha = Color::Black();
};
